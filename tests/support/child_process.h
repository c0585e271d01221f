#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace vestiq {

// A program that a test talks to line by line. It is ended, with all it started, when this is destroyed.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Both throw once the program has ended.
    void WriteLine(const std::string& line);
    std::string ReadLine();
    // Ends the program's input, and gives all that it writes until it ends.
    std::string ReadToEnd();

    pid_t Id() const { return process; }
    // Waits for the program to end. Gives its exit status, or 128 and the signal that ended it.
    int Wait();
    bool HasEnded() const;

private:
    std::string name;
    pid_t process = 0;
    int channel = -1;
};

}  // namespace vestiq
