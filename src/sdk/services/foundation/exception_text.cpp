/*
 * Turns exceptions into log text, following nested causes down to the innermost one.
 */
#include "sdk/services/foundation/exception_text.hpp"

#include "sdk/prelude.hpp"
#include "sdk/services/foundation/type_name.hpp"

namespace Tavrin {
namespace {

constexpr const char* kUnknownException = "Unknown exception";

}  // namespace

std::string ExceptionText(const std::exception_ptr& exception) {
    if (!exception) return {};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        const std::string text = ShortTypeName(typeid(error)) + ": " + error.what();
        // The two bases are unrelated, so a cross-cast on the dynamic type is needed to find a
        // recorded cause.
        const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
        // The pointer is null when the exception was made outside a `catch` block.
        if (nested == nullptr || !nested->nested_ptr()) return text;
        // A "disk full" inside a "save failed" puts the line with "disk full" first.
        return ExceptionText(nested->nested_ptr()) + "\nRethrow as " + text;
    } catch (...) {
        return kUnknownException;
    }
}

std::string TypeAndMessage(const std::exception& exception) {
    return ShortTypeName(typeid(exception)) + " " + exception.what();
}

void LogException(const std::exception_ptr& exception) { Engine::Log::Error("{}", ExceptionText(exception)); }

}  // namespace Tavrin
