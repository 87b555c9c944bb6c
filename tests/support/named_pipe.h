#pragma once
// A named pipe for tests of file refusals. Opening a pipe for reading blocks until a writer comes,
// so a watchdog plays the writer after a while: a faulty reader then fails its test instead of
// hanging it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class NamedPipe {
public:
    explicit NamedPipe(std::string path) : path_(std::move(path))
    {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        watchdog_ = std::thread([this] { watch(); });
    }
    ~NamedPipe()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        watchdog_.join();
        ::unlink(path_.c_str());
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return made_; }
    const std::string& path() const { return path_; }
    // True when someone was still waiting on the pipe after the grace time.
    bool readerWasBlocked() const { return freed_; }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(2), [this] { return stop_; }))
            return;
        // Open and close as a writer until stopped: a blocked open returns, a read sees the end.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stop_; })) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                freed_ = true;
                ::close(fd);
            }
        }
    }

    std::string path_;
    bool made_ = false;
    std::atomic<bool> freed_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread watchdog_;
};
