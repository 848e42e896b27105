#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

// Formats the pieces 0 to count - 1 of a text, each by a call of
// `format(worker, piece, out)`, and writes them to `report` one after the
// other in their order. With more than one worker the pieces are formatted
// on that many threads at once, the calling thread among them: it writes
// those that are done, and formats one itself while the next is not.
// `worker` (below `workers`) names the thread, so that each can keep state
// of its own. Only a few pieces wait in memory at any time.
//
// An exception thrown by a call stops the work and is thrown again here,
// after every thread has ended; the pieces before it have been written.
using FormatPiece = std::function<void(std::size_t worker, std::size_t piece, std::ostream& out)>;

void write_pieces_in_order(std::ostream& report, std::size_t count, std::size_t workers,
                           const FormatPiece& format);

// The same for pieces appended by `append(worker, piece, text)` to a text
// (empty at the call) that goes to `report` as it is: a piece of hundreds
// of kilobytes is then laid out once, in the memory that is written, rather
// than laid out and copied again through a stream.
using AppendPiece = std::function<void(std::size_t worker, std::size_t piece, std::string& text)>;

void write_appended_pieces_in_order(std::ostream& report, std::size_t count, std::size_t workers,
                                    const AppendPiece& append);

// How many workers the machine lends a long report: one for each processor
// the program may run on, up to eight, and at least one.
std::size_t report_workers();
