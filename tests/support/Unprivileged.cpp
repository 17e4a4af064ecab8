#include "support/Unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

namespace testing_support {

namespace {

// Drops root for good: supplementary groups first, then the group, then the user.
const char* becomeNobody() {
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        return "there is no user nobody";
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
        ::setuid(nobody->pw_uid) != 0)
        return "could not become nobody";
    if (::setuid(0) == 0)
        return "root could be taken back";
    return nullptr;
}

void writeAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

std::string runUnprivileged(const std::string& folder, const std::function<std::string()>& check) {
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr || ::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
            return "could not give " + folder + " to nobody";
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no fork";
    if (child == 0) {
        ::close(pipeEnds[0]);
        const char* refused = ::geteuid() == 0 ? becomeNobody() : nullptr;
        std::string result;
        // An exception must not leave this function: the child would go on to run the rest of
        // the test program.
        try {
            result = refused != nullptr ? refused : check();
        } catch (const std::exception& e) {
            result = std::string("the check threw: ") + e.what();
        } catch (...) {
            result = "the check threw";
        }
        writeAll(pipeEnds[1], result);
        // No destructors or exit handlers of the parent's objects run twice.
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the check's process ended abnormally: " + result;
    return result;
}

} // namespace testing_support
