/*
 * Binds a cell to a row, and writes rank and score both to that shared row and to the screen.
 * Initialize stores the row first, since the other methods read it through RankingData, and it can
 * be called again with another row when the cell is reused. The position on the board, not the
 * rank in the field, decides the text, the colour and the extra elements.
 */
#include "game/meta/leaderboard/leaderboard_ranking.hpp"

#include "engine/core/log.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/meta/leaderboard/leaderboard_settings.hpp"
#include "sdk/services/utility/easing.hpp"
#include "sdk/services/utility/steps.hpp"

namespace Game {
namespace {

constexpr float kCountSeconds = 0.5f;

void ShowOrHide(Picture& picture, const Sprite* sprite) {
    if (sprite) picture.SetSprite(*sprite);
    picture.SetActive(sprite != nullptr);
}

}  // namespace

void LeaderboardRanking::Initialize(Row row, bool animateScore) {
    const LeaderboardSettings& settings = *LeaderboardSettings::Instance;
    RankingData = std::move(row);
    if (IsPlayer()) RankingData->name = settings.playerRankName;
    // The player sees a translated label, while the name from the settings goes into the object's
    // name in SetRanking.
    rankingName->SetText(IsPlayer() ? Localized("YOU") : Name());
    ShowOrHide(*flag, IsPlayer() ? nullptr : settings.GetFlag(Flag()));
    if (scoreIcon) ShowOrHide(*scoreIcon, settings.ScoreIcon());
    SetRanking(Ranking(), VisualRanking());
    ShowScore(Score());
    if (animateScore) StartRoutine(SetScore(Score(), true));
    Highlight(IsPlayer());
    SetVisible(true);
    (IsPlayer() ? onIsPlayer : onIsNotPlayer).Emit();
}

void LeaderboardRanking::SetRanking(int ranking, int visualRanking) {
    const LeaderboardSettings& settings = *LeaderboardSettings::Instance;
    RankingData->ranking = ranking;
    RankingData->visualRanking = visualRanking;
    rankingText->SetText(RankingToString(visualRanking));
    rankingText->SetColor(settings.GetRankColor(visualRanking));
    Object().name = fmt::format("{}_{}", visualRanking, Name());
    // Cleared first, as a reused cell may still show the elements of its former position.
    for (const auto& element : rankRelatedElements) element->SetActive(false);
    for (const std::string& name : settings.GetEnabledElementsForRank(visualRanking)) {
        if (SceneObject* element = Object().FindDescendant(name)) element->SetActive(true);
    }
}

Routine LeaderboardRanking::SetScore(int score, bool animate, std::optional<int> previousScore) {
    // The start is fixed here, before the row's score is overwritten below. At an eased progress
    // of 0.75, a count from 100 to 200 shows 175.
    const auto count = [this, from = static_cast<double>(previousScore.value_or(Score())), score](float time) {
        ShowScore(RoundToInt(from + (score - from) * Tavrin::Easing::QuarticOut(time)));
    };
    // The row holds the final score at once; the count changes the text alone.
    RankingData->score = score;
    return Tavrin::Tween::Progress(count, animate ? kCountSeconds : 0, true);
}

void LeaderboardRanking::ShowScore(int score) {
    scoreText->SetText(EconomyManager::GetFormattedString(static_cast<float>(score)));
}

std::string LeaderboardRanking::RankingToString(int ranking) {
    if (ranking <= 0) {
        Log::Error("Ranking is 0 or negative");
        return "";
    }
    return Ordinal(ranking);
}

}  // namespace Game
