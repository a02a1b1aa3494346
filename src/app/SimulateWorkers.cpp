/*
 * Spreads matches over forked processes and gathers their reports in the parent. Each worker plays
 * its share and writes framed messages into its own pipe; the parent polls the pipes, cuts the
 * bytes back into messages and files each report under its match index. When the pipes are closed
 * it waits for the workers, and only then reads their CPU time. A failure ends up as text in the
 * outcome, beside whatever reports did arrive.
 */
#include "app/SimulateWorkers.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "app/MatchReportWire.h"

namespace app {
namespace {

// A worker's messages: a kind byte, the match index, the length of the body, the body.
constexpr char kReportMessage = 'R';
// Sent with index -1, since the error belongs to no single match; the body is the error's text.
constexpr char kErrorMessage = 'E';
// The sizes are added up by hand, 1 + 4 + 8 = 13 bytes, because the fields are packed without the
// padding a struct would have. Message and TakeMessages must keep the same order.
constexpr std::size_t kHeaderSize = 1 + sizeof(std::int32_t) + sizeof(std::uint64_t);

// One write may take just part of the bytes, so this goes on from where the last one stopped. An
// interrupted call is repeated; any other error, or a write of nothing, gives false.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The numbers go out in the machine's own byte order, which works because both ends are processes
// of the same program on the same machine.
std::string Message(char kind, int index, const std::string& body) {
    std::string bytes(1, kind);
    const auto i = static_cast<std::int32_t>(index);
    const auto size = static_cast<std::uint64_t>(body.size());
    bytes.append(reinterpret_cast<const char*>(&i), sizeof i);
    bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
    return bytes + body;
}

// Must not return: the child would carry on in the parent's loop and fork workers of its own. The
// exit status stays 0 when an error message got through, as the message already tells the parent;
// it is 1 only when that could not be written.
[[noreturn]] void RunWorker(int fd, int first, int step, const MatchPlayer& play) {
    int status = 0;
    try {
        play(first, step, [&](int index, const MatchDayReport& report) {
            // Throwing here breaks off the remaining matches once a report cannot be delivered.
            if (!WriteAll(fd, Message(kReportMessage, index, EncodeMatchReport(report)))) throw std::runtime_error("");
        });
    } catch (const std::exception& e) {
        if (!WriteAll(fd, Message(kErrorMessage, -1, e.what()))) status = 1;
    } catch (...) {
        if (!WriteAll(fd, Message(kErrorMessage, -1, "unknown error"))) status = 1;
    }
    ::close(fd);
    // No destructors of the parent's statics, and no flushing of buffers copied from it.
    ::_exit(status);
}

// Takes the whole messages off the front of `buffer`.
void TakeMessages(std::string& buffer, WorkersOutcome& outcome) {
    // A read can end anywhere, so an incomplete message stays in the buffer for the next call.
    // With 53 bytes waiting and a body of 100, 40 body bytes are there and nothing is taken yet.
    while (buffer.size() >= kHeaderSize) {
        std::int32_t index = 0;
        std::uint64_t size = 0;
        // Copied out because the fields start at offsets 1 and 5, where they may be misaligned for
        // a direct read.
        std::memcpy(&index, buffer.data() + 1, sizeof index);
        std::memcpy(&size, buffer.data() + 1 + sizeof index, sizeof size);
        // Subtracting cannot go below zero after the loop's test, whereas adding the header to a
        // very large size could wrap round.
        if (buffer.size() - kHeaderSize < size) return;
        // Points into the buffer, so it must be used up before the erase below.
        const std::string_view body(buffer.data() + kHeaderSize, static_cast<std::size_t>(size));
        if (buffer[0] == kErrorMessage) {
            // The first error is kept; later ones are dropped.
            if (outcome.error.empty()) outcome.error = std::string(body);
        } else if (index >= 0 && static_cast<std::size_t>(index) < outcome.reports.size()) {
            outcome.reports[static_cast<std::size_t>(index)] = DecodeMatchReport(body);
        }
        buffer.erase(0, kHeaderSize + static_cast<std::size_t>(size));
    }
}

// The system counts a child here only after it has been waited for.
double ChildrenCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

// With 5 matches and 2 jobs, worker 0 plays 0, 2 and 4, and worker 1 plays 1 and 3. `matches` must
// not be negative, as it sets the size of the list.
WorkersOutcome PlayInWorkers(int matches, int jobs, const MatchPlayer& play) {
    WorkersOutcome outcome;
    outcome.reports.resize(static_cast<std::size_t>(matches));
    // Taken first so that children which ended before this call are not charged to it.
    const double cpuBefore = ChildrenCpuSeconds();
    struct Worker {
        pid_t pid = -1;
        int fd = -1;
        std::string buffer;
    };
    std::vector<Worker> workers;
    // Starts no more workers than there are matches; the step stays `jobs`, so 3 matches with 8
    // jobs make three workers with one match each.
    for (int w = 0; w < jobs && w < matches; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) {
            // Workers already started are not stopped: their reports are still collected below.
            outcome.error = std::string("cannot start a worker: ") + std::strerror(errno);
            break;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            // The child inherits the read ends of the earlier pipes. Kept open, they would let an
            // earlier worker block on a full pipe after the parent had gone.
            for (const Worker& earlier : workers) ::close(earlier.fd);
            RunWorker(fds[1], w, jobs, play);
        }
        ::close(fds[1]);
        // The parent has given up its write end by now; while it held one, reading would never
        // reach the end of the pipe.
        if (pid < 0) {
            ::close(fds[0]);
            outcome.error = std::string("cannot start a worker: ") + std::strerror(errno);
            break;
        }
        workers.push_back({pid, fds[0], {}});
    }

    // Read every pipe as it fills, so no worker waits on a full one.
    std::size_t open = workers.size();
    std::vector<pollfd> polled;
    while (open > 0) {
        polled.clear();
        for (const Worker& worker : workers)
            if (worker.fd >= 0) polled.push_back({worker.fd, POLLIN, 0});
        if (::poll(polled.data(), polled.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (Worker& worker : workers) {
            if (worker.fd < 0) continue;
            const auto it = std::find_if(polled.begin(), polled.end(), [&](const pollfd& p) { return p.fd == worker.fd; });
            // Any flag leads to a read, a hang-up included, because the read is what finds the end
            // of the pipe.
            if (it == polled.end() || it->revents == 0) continue;
            char chunk[65536];
            const ssize_t n = ::read(worker.fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            // Zero means the worker closed its end; part of a message left in the buffer is
            // dropped.
            if (n <= 0) {
                ::close(worker.fd);
                worker.fd = -1;
                --open;
                continue;
            }
            worker.buffer.append(chunk, static_cast<std::size_t>(n));
            TakeMessages(worker.buffer, outcome);
        }
    }
    for (Worker& worker : workers) {
        if (worker.fd >= 0) ::close(worker.fd);
        int status = 0;
        while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
        }
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A worker's own message says more than its exit status, so it is not overwritten.
        if (!clean && outcome.error.empty())
            outcome.error = WIFSIGNALED(status) ? "a worker process was ended by signal " + std::to_string(WTERMSIG(status))
                                                : "a worker process failed";
    }
    outcome.cpuSeconds = ChildrenCpuSeconds() - cpuBefore;
    return outcome;
}

} // namespace app
