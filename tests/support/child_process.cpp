/*
 * Runs a program in a process group of its own and talks to it over a socket pair that serves as
 * both its input and its output. The constructor either leaves a running process and an open
 * channel or throws, and the destructor ends the group, reaps the process and closes the channel.
 */
#include "support/child_process.h"

#include <csignal>
#include <stdexcept>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vestiq {
namespace {

// Starts a process group whose standard input and output are `channel`. Gives 0 when it cannot.
pid_t Spawn(std::vector<std::string>& command, int channel) {
    // These pointers lead into `command`, which must stay unchanged until the spawn. The list has
    // to end with a null.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, channel, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, channel, STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // With no group set, the child leads a new group whose id is its own process id. The
    // destructor relies on that.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    pid_t process = 0;
    int failure = posix_spawnp(&process, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return failure ? 0 : process;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) : name(command.at(0)) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    channel = ends[0];
    process = Spawn(command, ends[1]);
    // If this copy stayed open, reads would never see the end of the program's output.
    close(ends[1]);
    if (process != 0) return;
    // The destructor does not run when a constructor throws, so the channel is closed here.
    close(channel);
    throw std::runtime_error("cannot start " + name);
}

ChildProcess::~ChildProcess() {
    // The negative id reaches the whole group.
    kill(-process, SIGKILL);
    waitpid(process, nullptr, 0);
    close(channel);
}

void ChildProcess::WriteLine(const std::string& line) {
    std::string bytes = line + "\n";
    // Without MSG_NOSIGNAL, writing to an ended program would kill the test with SIGPIPE.
    if (send(channel, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error(name + " has ended");
}

std::string ChildProcess::ReadLine() {
    std::string line;
    // Reading single bytes leaves whatever follows the line for the next call.
    for (char letter = 0; read(channel, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    throw std::runtime_error(name + " has ended");
}

std::string ChildProcess::ReadToEnd() {
    shutdown(channel, SHUT_WR);
    std::string text;
    for (char letter = 0; read(channel, &letter, 1) == 1;) text += letter;
    return text;
}

// The process is left for the destructor to reap, so that its id cannot pass to another meanwhile.
int ChildProcess::Wait() {
    siginfo_t end{};
    waitid(P_PID, process, &end, WEXITED | WNOWAIT);
    return end.si_code == CLD_EXITED ? end.si_status : 128 + end.si_status;
}

bool ChildProcess::HasEnded() const {
    // With WNOHANG the call also succeeds while the program runs, and si_pid then stays 0.
    siginfo_t end{};
    waitid(P_PID, process, &end, WEXITED | WNOWAIT | WNOHANG);
    return end.si_pid != 0;
}

}  // namespace vestiq
