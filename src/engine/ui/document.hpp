#pragma once

#include <string_view>

#include "engine/ui/widget.hpp"

/// Plain screens described in XML, for what must be shown without the game's theme.
///
///     <document>
///       <style class="action" height="64" fill-x="0" background="#3D7BFF" radius="12"/>
///       <box name="page" width="400" flow="column" spacing="12" padding="20" background="white">
///         <button name="close-button" class="action" text="Close"/>
///       </box>
///     </document>
///
/// The elements `box`, `label`, `button`, `text-field` and `integer-field` become a `Picture`, `Label`, `Button`,
/// `TextField` and `IntegerField`. An element takes the attributes of the styles that its `class` lists, then its own:
///
/// | attribute                          | value                                                               |
/// |------------------------------------|---------------------------------------------------------------------|
/// | name                               | for `Find`; also its object's name, unless `object` gives another   |
/// | frame                              | column, safe-area or screen                                         |
/// | at, dock                           | a landmark such as top-left, and optionally x and y                 |
/// | width, height                      | canvas units                                                        |
/// | fill, fill-x                       | margins: one, or left bottom right top; for fill-x, left and right  |
/// | flow, spacing, padding, align      | row or column; units; as margins; a landmark                        |
/// | background, radius, blocking       | a colour; of the corners; true or false                             |
/// | text, font-size, color, text-align | of a label, a button or a field; text-align is left, centre or right |
///
/// A document that is malformed, or uses a word not listed here, throws `std::runtime_error`.
namespace Engine::Document {

/// Adds the document's elements to `parent`.
void Build(Widget& parent, std::string_view xml);
/// The same from `assets/documents/PATH.xml`.
void Load(Widget& parent, std::string_view path);

/// The first element of that name under `root`, shown or not; empty when there is none, or it is no `T`.
template <class T = Widget>
Ref<T> Find(const Widget& root, std::string_view name) {
    for (T* element : root.Object().GetAllInTree<T>()) {
        if (element->Object().tag == name) return element;
    }
    return {};
}

}  // namespace Engine::Document
