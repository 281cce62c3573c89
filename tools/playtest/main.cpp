/*
 * Executes commands from standard input line by line and prints their replies as JSON. The exit
 * status is 1 if any reply was not ok and 2 after an uncaught exception.
 */
#include <iostream>

#include "app/options.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"

int main(int argumentCount, char** arguments) try {
    const auto options = App::ParseOptions(App::Program::Playtest, argumentCount, arguments);
    if (!options) return 0;

    Playtest::Driver driver(*options);
    bool allSucceeded = true;
    for (std::string line; std::getline(std::cin, line);) {
        const auto reply = Playtest::Execute(driver, line);
        if (!reply) continue;
        // Flushed each time, so a program reading through a pipe isn't kept waiting.
        std::cout << reply->json << std::endl;
        allSucceeded = allSucceeded && reply->ok;
    }
    return allSucceeded ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 2;
}
