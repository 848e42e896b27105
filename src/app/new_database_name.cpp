/*
 * Asks for a new database's name and makes its directory in the same step. One
 * ask_new_database_name loops over drawing, editing, making and refusing, and ends only with a
 * made directory or on ESC, while the NewNameQuestion supplies the look and the words. The other
 * runs that loop with the banner screen's question.
 */
#include "app/new_database_name.h"

#include <array>

#include "console/field_editor.h"
#include "console/field_help.h"
#include "console/help_box.h"
#include "store/working_directory.h"
#include "text/text_routines.h"

namespace {
constexpr HelpLine kNameKeys[] = {
    {"ENTER", "make the new database of the name typed"},
    {"ESC", "cancel: no database is made"},
};
constexpr auto kNameHelp = join_help(kNameKeys, kFieldEditingHelp);

// The reason's room on the panel, beside its frame.
constexpr std::size_t kReasonWidth = 33;

void tell_refusal(Console& con, const MadeDirectory& refused) {
  con.set_highlight();
  if (refused.refusal == DirectoryRefusal::exists) {
    con.write_at(24, 12, "\aCannot create duplicate data");
    con.write_at(24, 13, "Hit any key to continue");
  } else {
    con.write_at(24, 12, "\aCannot create the database:");
    con.write_at(24, 13, directory_refusal_reason(refused).substr(0, kReasonWidth));
    con.write_at(24, 14, "Hit any key to continue");
  }
  con.read_key();
  con.write_at(21, 12, std::string(35, ' '));
  // The erased stretch has to cover the longest reason: 33 characters from column 24 end at column
  // 56, and so do 35 spaces from column 22.
  con.write_at(22, 13, std::string(35, ' '));
  con.write_at(22, 14, std::string(35, ' '));
}

void ask_on_banner(Console& con) {
  con.write_at(26, 8, "Enter name for new database");
  con.write_at(29, 15, " or ESC to cancel");
}

constexpr NewNameQuestion kBannerQuestion{ask_on_banner, 34, 10, kNameHelp, tell_refusal};
}  // namespace

std::optional<MadeDirectory> ask_new_database_name(Console& con, const NewNameQuestion& question,
                                                   const DatabaseDirectory& working,
                                                   FileSystem& fs) {
  // Room for the name and its closing null. The buffer stands outside the loop, so after a refusal
  // the editor is handed the text typed before and not an empty one.
  std::array<char, kDatabaseNameLength + 1> name{};
  for (;;) {
    question.ask(con);
    // The name's help, not the refusal's "Hit any key" after it.
    const bool typed = [&] {
      const ScreenHelp help(con, question.help);
      return edit_field(con, question.column, question.row, static_cast<int>(kDatabaseNameLength),
                        name)
          .has_value();
    }();
    if (!typed) return std::nullopt;
    MadeDirectory made = make_database_directory(trim_right(name.data()), working, fs);
    if (made) return made;
    question.tell_refusal(con, made);
  }
}

std::optional<MadeDirectory> ask_new_database_name(Console& con, const DatabaseDirectory& working,
                                                   FileSystem& fs) {
  return ask_new_database_name(con, kBannerQuestion, working, fs);
}
