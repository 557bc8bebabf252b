#pragma once
// Storing and checking passwords of the user tables (PASS1.DBF for the
// administrator, PASS2.DBF for users) and of the gate table ZC_PASS.DBF.
//
// WORD (C 128) holds the stored word; RIGHT (C 128, raw bytes) the rights
// word bound to it (rights_word.h). Only the first live record of PASS1.DBF
// and ZC_PASS.DBF counts.
//
// A stored word is never cut to fit: older tables of the offices hold WORD
// and RIGHT one character per password digit, too narrow for a hash, and
// such a table is widened before a hash is stored in it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "admin/password_hash.h"
#include "table/record.h"
#include "table/table.h"

namespace lanshan::admin {

inline constexpr int kWordWidth = 128;
inline constexpr std::size_t kMaxUserPassword = 6;
inline constexpr std::size_t kMaxGatePassword = 10;

// Sets the administrator's password in PASS1.DBF (creating its one record
// when the table has none), stored hashed (with a rights word of no rights
// when the table has a RIGHT field). Used by the installation kit for a new
// installation's first password. The password is 1 to 6 digits
// (std::invalid_argument otherwise); table failures throw TableError.
void setAdministratorPassword(const std::filesystem::path& pass1Dbf, std::string_view password);

// Sets the password (1 to 10 digits) of the gate in ZC_PASS.DBF, stored hashed.
void setGatePassword(const std::filesystem::path& zcPassDbf, std::string_view password);

// True for 1 to maxDigits digits.
bool isValidPassword(std::string_view password, std::size_t maxDigits = kMaxUserPassword);

// The stored word of a record (WORD, trailing blanks removed).
std::string storedWord(const table::Record& record);

// Writes WORD (a new hash of the password) and RIGHT (bound to it) into the
// record; the caller stores it with Table::write or Table::append.
// std::length_error when the record's WORD or RIGHT cannot hold them whole
// (makeRoomForWord first).
void storeUserPassword(table::Record& record, std::string_view password, int rights);
// The same for a stored word already made.
void putUserWord(table::Record& record, std::string_view word, int rights);
// WORD of a PASS1.DBF or ZC_PASS.DBF record, and a rights word of no rights
// when the table has RIGHT.
void putStoredWord(table::Record& record, std::string_view word);

// Whether WORD (and RIGHT, when the table has it) can hold a stored word of
// `length` bytes.
bool holdsWord(const table::Table& table, std::size_t length);

// Rewrites a user table whose WORD or RIGHT is narrower than kWordWidth with
// both kWordWidth wide: every record kept, with its number and its deletion
// mark, and the table replaced whole (data::TableReplacement). It opens the
// table exclusively, so it fails (TableError Locked) while another handle
// has it open, and then changes nothing.
void widenWordFields(const std::filesystem::path& table);

// Makes sure the table, open shared in `table`, can hold a stored word of
// `length` bytes: a narrower one is closed, widened and opened again (its
// record numbers stay). A TableError says why the word cannot be stored.
void makeRoomForWord(table::Table& table, std::size_t length);

// The rights number of a PASS2.DBF record, nullopt when its rights word
// fails the integrity test.
std::optional<int> recordRights(const table::Record& record);

// The first live record of the table; nullopt when it has none.
std::optional<std::uint32_t> firstRecord(const table::Table& table);

// The first live PASS2.DBF record whose trimmed CODE equals the trimmed code
// exactly ("1" is never "12" nor "001").
std::optional<std::uint32_t> findUser(const table::Table& pass2, std::string_view code);

// The order INDEXSTR of PASS2.DBF: by CODE.
std::vector<std::uint32_t> indexStrOrder(const table::Table& pass2);

}  // namespace lanshan::admin
