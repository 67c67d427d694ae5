// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the tool's tests: running zelbrin-render as a user would (where
// the build gives its path as ZELBRIN_RENDER), and looking at what it left.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace zelbrin::test {

#ifdef ZELBRIN_RENDER
struct Run {
    int ExitCode = -1;  // -1 when killed by a signal
    int Signal = 0;
    std::string Out, Err;
};

// Runs the tool with raw argument bytes and extra environment entries;
// standard output goes to stdoutPath when given; it runs in cwd when given.
// The tool speaks English (the C locale) unless env sets a language.
inline Run RunTool(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                   const std::string& stdoutPath = {}, const std::string& cwd = {})
{
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        if (!cwd.empty() && chdir(cwd.c_str()) != 0)
            _exit(125);
        if (stdoutPath.empty()) {
            dup2(out[1], 1);
        } else {
            const int fd = open(stdoutPath.c_str(), O_WRONLY);
            if (fd < 0)
                _exit(125);
            dup2(fd, 1);
        }
        dup2(err[1], 2);
        // English, whatever the machine's language, unless a case sets one.
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "C", 1);
        for (const std::string& e : env)
            putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv{const_cast<char*>(ZELBRIN_RENDER)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    Run run;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* into[2] = {&run.Out, &run.Err};
    for (int open = 2; open > 0;) {
        if (poll(fds, 2, 60000) <= 0)
            break;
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
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.Signal = WTERMSIG(status);
    return run;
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
