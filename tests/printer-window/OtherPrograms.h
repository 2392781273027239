// Other programs on the test's printer: child processes that call the
// driver as another program would.
#pragma once

#include <QtGlobal>

#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Runs `work` in a child process, as another program on the same printer,
// and waits for it; the child's exit code is the number of calls that
// failed its check.
inline int inAnotherProcess(const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Another program, started now and doing its `work` when go() tells it: a
// fork made before this process opens the memory knows nothing of this
// process's connections, as a program of its own.
class LaterProgram {
public:
    explicit LaterProgram(const std::function<int()>& work)
    {
        if (pipe(pipe_) != 0)
            qFatal("pipe");
        child_ = fork();
        if (child_ == 0) {
            char go = 0;
            std::exit(read(pipe_[0], &go, 1) == 1 ? work() : 2); // closing the memory as a program ends
        }
    }
    // True when the work was done and returned 0.
    bool go()
    {
        const char go = 1;
        if (write(pipe_[1], &go, 1) != 1)
            return false;
        int status = 0;
        waitpid(child_, &status, 0);
        close(pipe_[0]);
        close(pipe_[1]);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    int pipe_[2] = {-1, -1};
    pid_t child_ = 0;
};
