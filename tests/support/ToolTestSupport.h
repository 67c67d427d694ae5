// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the tool's tests: running zelbrin-render as a user would (where
// the build gives its path as ZELBRIN_RENDER), and looking at what it left.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace zelbrin::test {

#ifdef ZELBRIN_RENDER
struct Run {
    int ExitCode = -1;  // -1 when killed by a signal
    int Signal = 0;
    bool TimedOut = false;  // still running at the deadline, and killed
    std::string Out, Err;
};

// How the tool is run, besides its arguments.
struct RunSetup {
    std::vector<std::string> Env;  // extra environment entries
    std::string StdoutPath;        // standard output goes to this file when given,
    int StdoutFd = -1;             // or to this descriptor, as it was opened
    std::string Cwd;               // it runs here when given
    bool AsNobody = false;         // as user and group 65534, through setpriv
    rlim_t FileSizeLimit = RLIM_INFINITY;
    rlim_t AddressSpaceLimit = RLIM_INFINITY;
    rlim_t ProcessLimit = RLIM_INFINITY;  // processes and threads of the user it runs as
    int DeadlineSeconds = 0;       // killed when still running after this long; 0 waits for it
};

// Runs the tool with raw argument bytes. It speaks English (the C locale)
// unless the environment sets a language. Descriptors the caller opened
// without FD_CLOEXEC are passed on.
inline Run RunToolWith(const std::vector<std::string>& args, const RunSetup& setup)
{
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        if (!setup.Cwd.empty() && chdir(setup.Cwd.c_str()) != 0)
            _exit(125);
        if (setup.StdoutFd >= 0) {
            dup2(setup.StdoutFd, 1);
        } else if (setup.StdoutPath.empty()) {
            dup2(out[1], 1);
        } else {
            const int fd = open(setup.StdoutPath.c_str(), O_WRONLY);
            if (fd < 0)
                _exit(125);
            dup2(fd, 1);
        }
        const rlimit fileSize{setup.FileSizeLimit, setup.FileSizeLimit};
        const rlimit addressSpace{setup.AddressSpaceLimit, setup.AddressSpaceLimit};
        // The process limit only where given: its hard limit is seldom
        // unlimited, and may not be raised.
        const rlimit processes{setup.ProcessLimit, setup.ProcessLimit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0 || setrlimit(RLIMIT_AS, &addressSpace) != 0 ||
            (setup.ProcessLimit != RLIM_INFINITY && setrlimit(RLIMIT_NPROC, &processes) != 0))
            _exit(125);
        dup2(err[1], 2);
        // English, whatever the machine's language, unless a case sets one.
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "C", 1);
        for (const std::string& e : setup.Env)
            putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        if (setup.AsNobody)
            for (const char* a : {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"})
                argv.push_back(const_cast<char*>(a));
        argv.push_back(const_cast<char*>(ZELBRIN_RENDER));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    if (setup.StdoutFd >= 0)
        close(out[0]);
    Run run;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* into[2] = {&run.Out, &run.Err};
    if (setup.StdoutFd >= 0)
        fds[0].fd = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(setup.DeadlineSeconds);
    for (int open = setup.StdoutFd >= 0 ? 1 : 2; open > 0;) {
        int wait = 60000;
        if (setup.DeadlineSeconds > 0)
            wait = static_cast<int>(std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                             deadline - std::chrono::steady_clock::now())
                                                             .count()));
        if (poll(fds, 2, wait) <= 0) {
            // A hang: the child is ended, so that the test goes on to say so.
            if (setup.DeadlineSeconds > 0) {
                kill(pid, SIGKILL);
                run.TimedOut = true;
            }
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents)
                continue;
            char buffer[65536];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0)
            close(f.fd);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.Signal = WTERMSIG(status);
    return run;
}

// Runs the tool with raw argument bytes and extra environment entries;
// standard output goes to stdoutPath when given; it runs in cwd when given.
inline Run RunTool(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                   const std::string& stdoutPath = {}, const std::string& cwd = {})
{
    RunSetup setup;
    setup.Env = env;
    setup.StdoutPath = stdoutPath;
    setup.Cwd = cwd;
    return RunToolWith(args, setup);
}
#endif

// Every name in a directory, hidden ones too, as raw bytes.
inline std::vector<std::string> Entries(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace zelbrin::test
