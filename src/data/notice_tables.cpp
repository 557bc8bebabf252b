/*
 * Lays out the work tables of notice printing and builds the two sort keys for their persons. The
 * layouts are statics built at first use. The keys join stored field bytes without separators,
 * relying on each field's fixed width.
 */
#include "data/notice_tables.h"

namespace lanshan::data {

using table::FieldType;

const table::Structure& NoticeTables::persons() {
  static const table::Structure s = {
      {"CODE", FieldType::Character, 10},    {"NAME", FieldType::Character, 8},
      {"COMPANY", FieldType::Character, 40}, {"SPECGRP", FieldType::Character, 3},
      {"PROFF", FieldType::Character, 3},    {"PROFF1", FieldType::Character, 3},
      {"FILENO", FieldType::Character, 8},   {"FDATE", FieldType::Date, 8},
      {"SUB_COMP", FieldType::Character, 3}, {"ID", FieldType::Character, 18},
      {"PERBRECNO", FieldType::Numeric, 8},
  };
  return s;
}

const table::Structure& NoticeTables::content() {
  static const table::Structure s = {{"CONTENT", FieldType::Memo, 10},
                                     {"SERIALNO", FieldType::Numeric, 4}};
  return s;
}

const table::Structure& NoticeTables::pages() {
  // The lambda runs once, at the first call, and generates the 32 equal fields instead of listing
  // them. One record therefore carries 32 x 68 = 2176 bytes of text.
  static const table::Structure s = [] {
    table::Structure fields;
    for (int i = 1; i <= 32; ++i)
      fields.push_back({"ZD" + std::to_string(i), FieldType::Character, kPageLineWidth});
    return fields;
  }();
  return s;
}

const table::Structure& NoticeTables::degreeScratch() {
  static const table::Structure s = {
      {"CODE", FieldType::Character, 10},    {"NAME", FieldType::Character, 8},
      {"COMPANY", FieldType::Character, 40}, {"NPROFF", FieldType::Character, 3},
      {"CLASS", FieldType::Character, 1},    {"LEVEL", FieldType::Character, 1},
      {"EDATE", FieldType::Character, 10},   {"OSPECGRP", FieldType::Character, 80},
  };
  return s;
}

std::string NoticeTables::filestrKey(const table::Record& r) {
  std::string key;
  // The raw bytes keep their blank padding, so each part starts at a fixed place: 8 + 3 + 3 + 40 +
  // 10 = 64 bytes. With trimmed values a short document number would let the title slide forward
  // and spoil the order. The sequence of names here is the sort priority.
  for (const char* f : {"FILENO", "PROFF", "PROFF1", "COMPANY", "CODE"}) key += r.raw(f);
  return key;
}

std::string NoticeTables::indexstrKey(const table::Record& r) { return std::string(r.raw("CODE")); }

}  // namespace lanshan::data
