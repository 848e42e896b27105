/*
 * Checks that pieces formatted by several workers come out whole, once each and in order, and that
 * a failure ends the output just before the failed piece. The text of a piece follows from its
 * number alone, so the expected output can be built on one thread and compared with what was
 * written. Both ways of making a piece, through a stream and by appending to a string, are run
 * over the same counts of pieces and workers.
 */
#include "report/pieces_in_order.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Piece n is "<n>;" repeated n % 7 + 1 times, so that the pieces differ in
// length and a piece out of place or twice shows.
std::string piece_text(std::size_t n) {
  std::string text;
  // Piece 0 is "0;" and piece 8 is "8;8;".
  for (std::size_t i = 0; i <= n % 7; ++i) text += std::to_string(n) + ";";
  return text;
}

std::string expected_text(std::size_t count) {
  std::string text;
  for (std::size_t n = 0; n < count; ++n) text += piece_text(n);
  return text;
}

struct Case {
  std::size_t count;
  std::size_t workers;
};

class PiecesInOrder : public testing::TestWithParam<Case> {};

TEST_P(PiecesInOrder, WritesEveryPieceOnceInItsOrder) {
  const auto [count, workers] = GetParam();
  std::ostringstream out;
  write_pieces_in_order(out, count, workers,
                        [&](std::size_t worker, std::size_t piece, std::ostream& to) {
                          // Worker numbers stay below the number of workers, so a caller can use
                          // them as an index.
                          EXPECT_LT(worker, workers);
                          // Later pieces finish first now and then.
                          if (piece % 5 == 0) std::this_thread::yield();
                          to << piece_text(piece);
                        });
  EXPECT_EQ(out.str(), expected_text(count));
}

// Each call gets an empty text, whichever piece the thread made before.
TEST_P(PiecesInOrder, WritesEveryAppendedPieceOnceInItsOrder) {
  const auto [count, workers] = GetParam();
  std::ostringstream out;
  write_appended_pieces_in_order(out, count, workers,
                                 [&](std::size_t worker, std::size_t piece, std::string& text) {
                                   EXPECT_LT(worker, workers);
                                   EXPECT_TRUE(text.empty());
                                   if (piece % 5 == 0) std::this_thread::yield();
                                   text += piece_text(piece);
                                 });
  EXPECT_EQ(out.str(), expected_text(count));
}

// Covers no pieces at all, fewer pieces than workers, a single worker, as many pieces as workers,
// and many more.
INSTANTIATE_TEST_SUITE_P(CountsAndWorkers, PiecesInOrder,
                         testing::Values(Case{0, 4}, Case{1, 4}, Case{7, 1}, Case{2, 2},
                                         Case{500, 3}, Case{1000, 8}));

TEST(PiecesInOrderFailure, StopsAtTheFailedPieceAndThrowsItsException) {
  for (const std::size_t workers : {1u, 4u}) {
    std::ostringstream out;
    const auto format = [](std::size_t, std::size_t piece, std::ostream& to) {
      // Thrown before anything is written, so piece 40 leaves no text. Pieces 0 to 39 must still
      // come out, even if later ones were finished by then.
      if (piece == 40) throw std::runtime_error("piece 40");
      to << piece_text(piece);
    };
    try {
      write_pieces_in_order(out, 200, workers, format);
      FAIL() << "no exception with " << workers << " workers";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "piece 40");
    }
    EXPECT_EQ(out.str(), expected_text(40)) << workers << " workers";
  }
}

// The writing thread formats pieces too: a failure there stops the other
// workers as one of theirs does. The other worker is slow, so that the
// writer takes pieces of its own.
TEST(PiecesInOrderFailure, AFailureOnTheWritingThreadStopsTheWork) {
  const std::thread::id writer = std::this_thread::get_id();
  // Which piece the writing thread takes first depends on timing, so it is noted for the check at
  // the end. If that thread took none, no exception would come and FAIL() would return before this
  // starting value is used.
  std::atomic<std::size_t> failed = std::numeric_limits<std::size_t>::max();
  std::ostringstream out;
  try {
    write_pieces_in_order(out, 200, 2, [&](std::size_t, std::size_t piece, std::ostream& to) {
      if (std::this_thread::get_id() == writer) {
        failed = piece;
        throw std::runtime_error("writer");
      }
      // At a millisecond a piece, the other worker would need about 200 ms for all of them, which
      // leaves the writing thread time to take one.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      to << piece_text(piece);
    });
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "writer");
  }
  EXPECT_EQ(out.str(), expected_text(failed));
}

TEST(PiecesInOrderFailure, TheFirstFailedPieceIsTheOneReported) {
  std::ostringstream out;
  try {
    write_pieces_in_order(out, 300, 4, [](std::size_t, std::size_t piece, std::ostream& to) {
      // Every piece from 100 on fails, so a worker may fail at 102 before another reaches 100. The
      // number in the message shows which failure was passed on: it must be the lowest, not the
      // first in time.
      if (piece >= 100) throw std::runtime_error(std::to_string(piece));
      to << piece_text(piece);
    });
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "100");
  }
  EXPECT_EQ(out.str(), expected_text(100));
}

}  // namespace
