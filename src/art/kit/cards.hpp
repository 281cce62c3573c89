#pragma once

#include <optional>
#include <string>

#include "art/kit/parts.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace Art::Kit {

/// An outlined face to put things on.
Picture& AddCard(Widget& parent, std::string name, Vec2 size, Tone tone = Tone::White);
/// A shallow hollow that groups things on a panel or a card.
Picture& AddWell(Widget& parent, std::string name, Vec2 size);

struct TileLook {
    Tone tone = Tone::Sky;
    Artwork icon;
    std::optional<std::string> caption;  ///< Under the icon.
    Vec2 size{120, 132};
};

/// The four marks begin hidden.
struct TileParts : Parts<Button> {
    Ref<Picture> icon;
    Ref<Label> caption;    ///< Empty without one.
    Ref<Widget> selected;  ///< A bright frame.
    Ref<Widget> done;      ///< A veil with a tick.
    Ref<Widget> locked;    ///< A padlock on the top left corner.
    Ref<Widget> dot;
};

/// A card that can be pressed: one item to choose or to claim.
TileParts AddTile(Widget& parent, std::string name, const TileLook& look);

struct RowLook {
    Tone tone = Tone::Sky;
    Artwork icon;
    std::string title;
    std::optional<std::string> detail;  ///< A second line.
    Vec2 size{400, 84};
    float trailingWidth = 110;
};

struct RowParts : Parts<Picture> {
    Ref<Picture> icon;  ///< Empty without one.
    Ref<Label> title;
    Ref<Label> detail;     ///< Empty without one.
    Ref<Widget> trailing;  ///< Room at the right end, for a toggle, a button or an amount.
};

/// One line of a list.
RowParts AddRow(Widget& parent, std::string name, const RowLook& look);

}  // namespace Art::Kit
