#include "report/pieces_in_order.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kMostWorkers = 8;

// A stream's text appended to a string, whose memory is used again for the
// next piece rather than given back and asked for anew.
class StringBuffer : public std::streambuf {
 public:
  explicit StringBuffer(std::string& text) : text_(text) {}

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) text_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    text_.append(s, static_cast<std::size_t>(n));
    return n;
  }

 private:
  std::string& text_;
};

// A piece formatted and not yet written.
struct Slot {
  std::string text;
  bool ready = false;
};

// The pieces in flight: workers claim the next piece while it stays within
// a window of pieces past the last one written, so that a slow disk holds
// back the formatting rather than filling memory.
class Pipeline {
 public:
  Pipeline(std::size_t count, std::size_t workers, const AppendPiece& format)
      : count_(count), format_(format), slots_(2 * workers) {}

  // The strings change hands, the worker's for the slot's and the slot's
  // for the writer's, so that each keeps the memory it has grown.
  void work(std::size_t worker) {
    std::string text;
    for (std::size_t piece; claim(piece);) {
      if (!format(worker, piece, text)) return;
    }
  }

  // Writes the pieces in order until the last one, or until the first piece
  // that failed. While the next piece is not ready the writer formats one
  // itself, as worker `worker`: a processor is then never left idle with
  // the other workers held back by a full window, waiting for a writer
  // that the system has not yet let run.
  void write(std::ostream& report, std::size_t worker) {
    std::string text;
    std::string own;
    for (std::size_t piece = 0; piece < count_; ++piece) {
      {
        std::unique_lock lock(mutex_);
        Slot& slot = slots_[piece % slots_.size()];
        while (!slot.ready && piece < failed_piece_) {
          if (!may_claim()) {
            formatted_.wait(lock);
            continue;
          }
          const std::size_t mine = next_++;
          lock.unlock();
          format(worker, mine, own);
          lock.lock();
        }
        if (!slot.ready) return;
        text.clear();
        std::swap(slot.text, text);
        slot.ready = false;
        written_ = piece + 1;
      }
      room_.notify_all();
      report.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
  }

  void stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    room_.notify_all();
  }

  void rethrow_failure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  // Whether the next piece may be taken now: it lies within the window.
  bool may_claim() const { return !stopped_ && next_ < count_ && next_ < written_ + slots_.size(); }

  bool claim(std::size_t& piece) {
    std::unique_lock lock(mutex_);
    room_.wait(lock,
               [&] { return stopped_ || next_ >= count_ || next_ < written_ + slots_.size(); });
    if (!may_claim()) return false;
    piece = next_++;
    return true;
  }

  // Formats `piece` into `text` and puts it in its slot; false when the
  // format failed, and the work is stopped.
  bool format(std::size_t worker, std::size_t piece, std::string& text) {
    text.clear();
    try {
      format_(worker, piece, text);
    } catch (...) {
      fail(piece, std::current_exception());
      return false;
    }
    {
      const std::lock_guard lock(mutex_);
      Slot& slot = slots_[piece % slots_.size()];
      std::swap(slot.text, text);
      slot.ready = true;
    }
    formatted_.notify_all();
    return true;
  }

  void fail(std::size_t piece, std::exception_ptr failure) {
    {
      const std::lock_guard lock(mutex_);
      if (piece < failed_piece_) {
        failed_piece_ = piece;
        failure_ = failure;
      }
      stopped_ = true;
    }
    room_.notify_all();
    formatted_.notify_all();
  }

  const std::size_t count_;
  const AppendPiece& format_;
  std::mutex mutex_;
  std::condition_variable room_;
  std::condition_variable formatted_;
  std::vector<Slot> slots_;
  std::size_t next_ = 0;
  std::size_t written_ = 0;
  std::size_t failed_piece_ = std::numeric_limits<std::size_t>::max();
  std::exception_ptr failure_;
  bool stopped_ = false;
};

void write_on_this_thread(std::ostream& report, std::size_t count, const FormatPiece& format) {
  for (std::size_t piece = 0; piece < count; ++piece) format(0, piece, report);
}

void write_on_this_thread(std::ostream& report, std::size_t count, const AppendPiece& append) {
  std::string text;
  for (std::size_t piece = 0; piece < count; ++piece) {
    text.clear();
    append(0, piece, text);
    report.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
}

class Workers {
 public:
  ~Workers() {
    for (std::thread& thread : threads_) thread.join();
  }

  // Starts up to `workers` threads; a machine out of threads gets fewer.
  void start(Pipeline& pipeline, std::size_t workers) {
    try {
      for (std::size_t w = 0; w < workers; ++w) {
        threads_.emplace_back([&pipeline, w] { pipeline.work(w); });
      }
    } catch (const std::system_error&) {
    }
  }

 private:
  std::vector<std::thread> threads_;
};

void write_in_pipeline(std::ostream& report, std::size_t count, std::size_t workers,
                       const AppendPiece& append) {
  Pipeline pipeline(count, workers, append);
  {
    // The writer is the last worker.
    Workers threads;
    threads.start(pipeline, workers - 1);
    try {
      pipeline.write(report, workers - 1);
    } catch (...) {
      pipeline.stop();
      throw;
    }
    pipeline.stop();
  }
  pipeline.rethrow_failure();
}

}  // namespace

void write_pieces_in_order(std::ostream& report, std::size_t count, std::size_t workers,
                           const FormatPiece& format) {
  if (workers <= 1 || count <= 1) return write_on_this_thread(report, count, format);
  write_in_pipeline(report, count, workers,
                    [&](std::size_t worker, std::size_t piece, std::string& text) {
                      StringBuffer buffer(text);
                      std::ostream out(&buffer);
                      format(worker, piece, out);
                    });
}

void write_appended_pieces_in_order(std::ostream& report, std::size_t count, std::size_t workers,
                                    const AppendPiece& append) {
  if (workers <= 1 || count <= 1) return write_on_this_thread(report, count, append);
  write_in_pipeline(report, count, workers, append);
}

std::size_t report_workers() {
  cpu_set_t allowed;
  const std::size_t processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                                     ? static_cast<std::size_t>(CPU_COUNT(&allowed))
                                     : std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(processors, 1, kMostWorkers);
}
