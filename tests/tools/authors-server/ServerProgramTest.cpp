/*
 * Runs the built server as a child process and checks what its caller sees: the announced address,
 * the log lines on standard output and the exit codes. ServerProcess owns both the child and the
 * read end of a pipe on its output. Stop and Wait each collect the child's exit status, so a test
 * calls one of them once; the destructor stops a child that neither has collected.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AuthorsServerFixture.h"
#include "platform/storage/Application.h"

// POSIX leaves this declaration to the program; it is passed on so the child inherits the test's
// environment.
extern char** environ;

namespace {

/// The real authors-server program, its standard output read through a pipe.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), AUTHORS_SERVER_PROGRAM);
        // These pointers lead into the strings of `arguments`, so the vector must not change from
        // here until the spawn. The closing null marks the end of the list.
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int pipeEnds[2];
        EXPECT_EQ(::pipe(pipeEnds), 0);
        // The child carries these actions out in the order they are added, before the program
        // starts.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        // With the parent's write end closed just above, a read meets end of file once the child
        // has exited; otherwise it would wait for ever.
        output_ = ::fdopen(pipeEnds[0], "r");
    }
    ~ServerProcess() {
        if (pid_ > 0) Stop();
        if (output_ != nullptr) std::fclose(output_);
    }

    // Returns the next unread line on each call, so a second call gives the second line. It blocks
    // until a line or end of file arrives, and end of file gives an empty string.
    std::string FirstLine() {
        char line[512] = {};
        if (std::fgets(line, sizeof line, output_) == nullptr) return {};
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    /// SIGTERM, then the exit code.
    int Stop() {
        ::kill(pid_, SIGTERM);
        return Wait();
    }
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Once collected, the process id may be given to another process, so it is forgotten here
        // and the destructor sends no signal to it.
        pid_ = -1;
        // A child ended by a signal has no exit code and gives -1, so a Stop() of 0 means the
        // program handled SIGTERM and exited by itself.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
};

class ServerProgramTest : public testing_support::AuthorsServerFixture {};

TEST_F(ServerProgramTest, ThePortZeroServerNamesItsAddressFirstAndStopsOnTerm) {
    ServerProcess server({"--content", content.string(), "--port", "0"});
    // The line names the port the system picked, so waiting for it replaces a pause before the
    // request.
    const std::string first = server.FirstLine();
    const std::string prefix = "authors-server: listening on ";
    ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
    const std::string address = first.substr(prefix.size(), first.find(',') - prefix.size());
    ASSERT_TRUE(address.starts_with("http://127.0.0.1:")) << address;

    auto request = platform::WebRequest::Get(address + "/region");
    request.Send();
    Step(1);

    EXPECT_EQ(request.error(), "");
    EXPECT_NE(request.text().find("is_request_in_eea_or_unknown"), std::string::npos);
    EXPECT_NE(server.FirstLine().find("GET /region 200"), std::string::npos);
    EXPECT_EQ(server.Stop(), 0);
}

TEST_F(ServerProgramTest, BadFlagsAndAFolderWithoutContentAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
    };
    // Code 2 stands for refused arguments, among them a --web folder that does not exist; code 1
    // for a content folder that cannot be used.
    const Case cases[] = {
        {{"--port", "70000"}, 2},
        {{"--port", "eighty"}, 2},
        {{"--bogus", "1"}, 2},
        {{"--content"}, 2},
        {{"--port", "-1"}, 2},
        {{"--content", dataDir().string(), "--port", "0"}, 1},
        {{"--delay-ms", "-5"}, 2},
        {{"--connections-per-address", "0"}, 2},
        {{"--web", (dataDir() / "no-such-folder").string()}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
        ServerProcess server(c.arguments);
        // No signal is sent, so a program that went on serving would block the test here.
        EXPECT_EQ(server.Wait(), c.exitCode);
    }
}

TEST_F(ServerProgramTest, HelpAndVersionAnswerWithoutServing) {
    ServerProcess version({"--version"});
    EXPECT_EQ(version.FirstLine(), "authors-server " + std::string(platform::Application::Version()));
    EXPECT_EQ(version.Wait(), 0);

    ServerProcess help({"--help", "--port", "0"});
    std::string usage;
    for (int i = 0; i < 4 && usage.empty(); ++i)  // below the description
        if (std::string line = help.FirstLine(); line.starts_with("usage: ")) usage = line;
    EXPECT_EQ(
        usage,
        "usage: authors-server [--help] [--version] [--content DIR] [--host ADDR] [--port N] [--delay-ms N]");
    EXPECT_EQ(help.Wait(), 0);
}

}  // namespace
