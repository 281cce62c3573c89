#pragma once

#include <memory>
#include <optional>

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "game/meta/leaderboard/leaderboard_save_data.hpp"

namespace Game {

/// The cell that shows one row of a board: position, flag, name and score.
class LeaderboardRanking : public Component {
public:
    /// A row: an entry and where it stands. Both ranks count from 1.
    struct Data : LeaderboardRankingEntry {
        int ranking = 0;        ///< In the whole field.
        int visualRanking = 0;  ///< Within its board.
    };
    using Row = std::shared_ptr<Data>;

    Ref<Label> rankingText;
    Ref<Picture> flag;
    Ref<Label> rankingName;
    Ref<Label> scoreText;
    Ref<Picture> scoreIcon;  ///< May be empty.
    Ref<SceneObject> highlight;
    /// Hidden, but for those that the settings name for the position.
    std::vector<Ref<SceneObject>> rankRelatedElements;
    Signal<> onIsPlayer;
    Signal<> onIsNotPlayer;

    Row RankingData;

    void Initialize(Row row, bool animateScore);
    /// Changes the row too.
    void SetRanking(int ranking, int visualRanking);
    /// Changes the row too. An animated score counts from `previousScore`, or else from the row's.
    Routine SetScore(int score, bool animate, std::optional<int> previousScore = {});
    /// Writes the text alone.
    void ShowScore(int score);
    void SetVisible(bool visible) { Body().Group().alpha = visible ? 1 : 0; }
    void Highlight(bool highlighted) { highlight->SetActive(highlighted); }
    Widget& Body() const { return *Object().Get<Widget>(); }

    bool IsPlayer() const { return RankingData->isPlayer; }
    int Ranking() const { return RankingData->ranking; }
    int VisualRanking() const { return RankingData->visualRanking; }
    const std::string& Name() const { return RankingData->name; }
    int Score() const { return RankingData->score; }
    const std::string& Flag() const { return RankingData->flag; }

    /// In the player's language, such as "1st", "12th" or "23rd" in English. Below 1 it is empty, with an error logged.
    static std::string RankingToString(int ranking);
};

}  // namespace Game
