/*
 * Chooses families of sheets from the command line and draws them into the output directory. The
 * families have added themselves to `Family::All()` beforehand; `main` sorts them by name, then
 * lists or filters them, and `Draw` sets up what rendering needs and runs each one.
 */
#include <algorithm>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "gallery/gallery.hpp"
#include "platform/gl/gl_context.hpp"
#include "platform/gl/renderer.hpp"

namespace {

using Gallery::Family;

void Draw(const std::vector<const Family*>& families) {
    std::filesystem::create_directories(Gallery::OutputDirectory());
    // Made before the runtime and so destroyed after it, which keeps the context alive while the
    // runtime goes away.
    const Platform::GlContext context;
    Engine::Runtime runtime;
    runtime.Provide(std::make_shared<Platform::Renderer>());
    for (const Family* family : families) family->draw();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<const Family*> families = Family::All();
    std::ranges::sort(families, {}, &Family::name);
    std::vector<std::string> known;
    for (const Family* family : families) known.push_back(family->name);

    std::vector<std::string> chosen;
    bool list = false;
    CLI::App app("Draws labelled contact sheets of the game's art into PNG files.");
    app.add_option("families", chosen, "The families of sheets to draw; all by default")->check(CLI::IsMember(known));
    // Parsing writes straight into the path that `Sheet::Save` reads later.
    app.add_option("-o,--out", Gallery::OutputDirectory(), "Where the files go")->capture_default_str();
    app.add_flag("--list", list, "List the families and stop");
    CLI11_PARSE(app, argc, argv);

    if (list) {
        for (const Family* family : families) fmt::print("{:<16}{}\n", family->name, family->description);
        return 0;
    }
    std::erase_if(families,
                  [&](const Family* family) { return !chosen.empty() && !std::ranges::count(chosen, family->name); });
    Engine::Log::Guard([&] { Draw(families); });
    // Errors reach the caller through the log's count, which turns into exit code 1.
    return Engine::Log::ErrorCount() == 0 ? 0 : 1;
}
