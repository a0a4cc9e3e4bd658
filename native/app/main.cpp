/*
 * Builds the Application from the parsed command line; its run result becomes the exit code.
 */
#include "shell/application.h"

int main(int argc, char** argv) {
    qm::app::Application app(qm::app::parse_command_line(argc, argv));
    return app.run();
}
