#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Keeps empty pieces; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
/// Without white space at its ends.
std::string_view Trim(std::string_view text);
/// These two change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// How many characters a UTF-8 text holds.
std::size_t CharacterCount(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Puts the arguments in place of "{0}", "{1}" and so on. Unlike a format string, a pattern from data can't fail.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& arguments);

/// The standard alphabet, with padding.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace Engine
