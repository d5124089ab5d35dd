// A simulated box that runs in real time, on a thread of its own.
#pragma once

#include "platform/linux/descriptor.h"
#include "simulator/cable.h"

#include <mutex>
#include <thread>

class LiveBox {
public:
    // DOSBox's null modem carries the modem lines in the same stream: FF FF is the byte FF, and FF
    // before any other byte makes that the state of the lines.
    enum Stream { PLAIN, NULL_MODEM };

    // By default it answers at once, which leaves a busy test machine the most time.
    LiveBox(Descriptor line, Stream stream, char band, SimTime character_time = {});
    ~LiveBox();

    // A copy, as things stand.
    Cable cable() const;

    void insert(const Pager& pager);

    // These two need the null modem.
    void set_low_voltage(bool low);
    bool rts() const;

private:
    void serve(int stop_fd);
    Bytes take_out_modem_lines(const Bytes& stream);
    void send(const Bytes& bytes) const;

    Descriptor line_;
    Stream stream_;
    Cable cable_;
    bool after_escape_ = false;
    bool rts_ = false;
    mutable std::mutex mutex_;
    Descriptor keep_running_;
    std::jthread thread_;
};
