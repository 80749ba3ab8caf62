// Runs a call that must not wait on a FIFO, on a thread of its own. A call stuck opening or
// reading the FIFO is released by opening and closing the FIFO's writing end, so a test that
// catches a blocking open fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

template <class Work>
bool returns_without_blocking(Work work, const std::string& fifo) {
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    done.wait();
    return false;
}
