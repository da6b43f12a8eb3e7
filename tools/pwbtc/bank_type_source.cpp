#include "tools/pwbtc/bank_type_source.h"

#include <algorithm>
#include <cctype>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/streaming/component_text_reader.h"
#include "platform/os/file_read.h"
#include "tools/pwbtc/edition_classes.h"
#include "tools/pwbtc/field_table.h"
#include "tools/pwbtc/source_values.h"

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsComment(std::string_view trimmed) {
  return trimmed.empty() || trimmed.front() == '#' || trimmed.front() == ';';
}

// How a layout line changes the nesting of its objects.
int NestingChange(std::string_view trimmed) {
  const std::string lower = Lower(trimmed);
  const std::string first = lower.substr(0, lower.find_first_of(" \t"));
  if (first == "object" || first == "inherited" || first == "inline" || first == "item") return 1;
  if (first == "end" || first == "end>") return -1;
  return 0;
}

void CheckLayoutClasses(const ComponentRecord& record, bool isRoot) {
  if (isRoot && Lower(record.className) != "tfeditor")
    throw SourceError("the root of a layout must be a TFEditor, not " + Quoted(record.className));
  if (!isRoot && (!IsEditionClass(record.className) || Lower(record.className) == "tfeditor"))
    throw SourceError(Quoted(record.className) + " is not a class an edition window can hold");
  for (const ComponentRecord& child : record.children) CheckLayoutClasses(child, false);
}

// The component reader counts lines from the layout's first line; the message should count from the
// source file's.
std::string ShiftLineNumber(const std::string& message, int firstLine, int& absoluteLine) {
  const std::string marker = "line ";
  const size_t at = message.find(marker);
  absoluteLine = firstLine;
  if (at == std::string::npos) return message;
  size_t end = at + marker.size();
  int relative = 0;
  while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end])))
    relative = relative * 10 + (message[end++] - '0');
  if (end == at + marker.size()) return message;
  absoluteLine = firstLine + relative - 1;
  return message.substr(0, at) + marker + std::to_string(absoluteLine) + message.substr(end);
}

TVIRTUAL ParseVirtual(std::string_view value) {
  const std::vector<std::string> words = SplitWords(value);
  if (words.size() < 5 || words.size() > 7)
    throw SourceError("virtual needs: name display-offset min max and 1 to 3 fields offset:bits:shift");
  TVIRTUAL v;
  v.DisplayOffset = static_cast<std::int32_t>(ParseInteger(words[1], INT32_MIN, INT32_MAX));
  v.Min = static_cast<std::int32_t>(ParseInteger(words[2], INT32_MIN, INT32_MAX));
  v.Max = static_cast<std::int32_t>(ParseInteger(words[3], INT32_MIN, INT32_MAX));
  for (size_t n = 0; n + 4 < words.size(); ++n) {
    const std::string& field = words[n + 4];
    const size_t colon1 = field.find(':');
    const size_t colon2 = colon1 == std::string::npos ? colon1 : field.find(':', colon1 + 1);
    if (colon2 == std::string::npos)
      throw SourceError("virtual field " + Quoted(field) + " is not offset:bits:shift");
    v.Offset[n] = static_cast<std::int32_t>(ParseInteger(field.substr(0, colon1), -1, INT32_MAX));
    v.Bits[n] = static_cast<std::uint8_t>(ParseInteger(field.substr(colon1 + 1, colon2 - colon1 - 1), 0, 8));
    v.Shift[n] = static_cast<std::uint8_t>(ParseInteger(field.substr(colon2 + 1), 0, 7));
  }
  return v;
}

// "param = name min max offset bits" or "params = count name min max offset bits".
void AddParams(TSET& t, std::string_view value, bool repeated, std::vector<int>& lines, int line) {
  const std::vector<std::string> words = SplitWords(value);
  const size_t first = repeated ? 1 : 0;
  if (words.size() != first + 5)
    throw SourceError(repeated ? "params needs: count name min max offset bits"
                               : "param needs: name min max offset bits");
  const int count = repeated ? static_cast<int>(ParseInteger(words[0], 1, 32767)) : 1;
  const auto min = static_cast<std::int16_t>(ParseInteger(words[first + 1], INT16_MIN, INT16_MAX));
  const auto max = static_cast<std::int16_t>(ParseInteger(words[first + 2], INT16_MIN, INT16_MAX));
  const auto offset = static_cast<std::int16_t>(ParseInteger(words[first + 3], INT16_MIN, INT16_MAX));
  const auto bits = static_cast<std::uint8_t>(ParseInteger(words[first + 4], 0, 255));
  // The file keeps raw values modulo the bit range: a range above it would come back as another.
  const int span = 1 << std::min<int>(bits, 8);
  if (bits >= 1 && bits <= 8 && (offset + max >= span || offset + min >= span))
    throw SourceError("the displayed range " + std::to_string(min) + ".." + std::to_string(max) +
                      " with display offset " + std::to_string(offset) + " does not fit " +
                      std::to_string(bits) + " bits");
  for (int k = 0; k < count; ++k) {
    try {
      t.ParamDefs.AddParam(words[first], min, max, offset, bits);
    } catch (const ERangeError& error) {
      throw SourceError(error.what());
    }
    lines.push_back(line);
  }
}

class SourceReader {
 public:
  SourceReader(std::string_view text, std::string fileName)
      : lines_(SplitLines(text)), file_(std::move(fileName)) {}

  std::vector<SourceBankType> Read() {
    for (line_ = 0; line_ < static_cast<int>(lines_.size()); ++line_) {
      const std::string_view trimmed = Trim(lines_[static_cast<size_t>(line_)]);
      try {
        CheckCharacters(lines_[static_cast<size_t>(line_)]);
        if (IsComment(trimmed)) continue;
        if (trimmed.front() == '[')
          Section(trimmed);
        else
          Assignment(trimmed);
      } catch (const SourceError& error) {
        throw CompileError(Here(), error.what());
      }
    }
    return std::move(types_);
  }

 private:
  enum class Block { None, BankType, Import };

  SourceLocation Here() const { return {file_, line_ + 1}; }

  // Bytes that no editor shows, which would otherwise make a value fail far from its cause.
  void CheckCharacters(std::string_view line) const {
    if (line_ == 0 && line.starts_with("\xEF\xBB\xBF"))
      throw SourceError("the file starts with a byte-order mark (EF BB BF); save it without one");
    if (line.find('\0') != std::string_view::npos)
      throw SourceError("the line holds a NUL byte at column " + std::to_string(line.find('\0') + 1));
  }

  SourceBankType& Current() {
    if (types_.empty()) throw SourceError("this belongs inside a [banktype] block");
    return types_.back();
  }

  void Section(std::string_view header) {
    if (header.back() != ']') throw SourceError("a section header ends with ']'");
    const std::string_view inside = Trim(header.substr(1, header.size() - 2));
    const std::string lower = Lower(inside);
    if (lower == "banktype") {
      SourceBankType type;
      type.BankType = std::make_unique<TSET>(nullptr);
      SetSourceDefaults(*type.BankType);
      type.Header = Here();
      types_.push_back(std::move(type));
      block_ = Block::BankType;
    } else if (lower.rfind("import", 0) == 0 &&
               (lower.size() == 6 || std::isspace(static_cast<unsigned char>(lower[6])))) {
      SourceBankType& type = Current();
      auto format = std::make_unique<ImportFormat>();
      format->Name = UnquoteText(inside.substr(6));
      if (format->Name.empty()) throw SourceError("an [import NAME] block needs a name");
      if (format->Name.size() > 255)
        throw SourceError("an import format's name holds at most 255 characters");
      type.BankType->ImportFormats.Add(std::move(format));
      type.ImportLines.push_back(line_ + 1);
      type.ImportFieldLines.emplace_back();
      block_ = Block::Import;
    } else if (lower == "layout") {
      Layout();
      block_ = Block::BankType;  // lines after a layout belong to the bank type again
    } else {
      throw SourceError("unknown section " + Quoted(inside) + "; known: [banktype], [import NAME], [layout]");
    }
  }

  void Assignment(std::string_view text) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) throw SourceError("expected 'Field = value'");
    const std::string key(Trim(text.substr(0, equals)));
    const std::string_view value = text.substr(equals + 1);
    SourceBankType& type = Current();
    if (block_ == Block::Import) {
      ImportField(type, key, value);
      return;
    }
    TSET& t = *type.BankType;
    if (key == "param" || key == "params") {
      AddParams(t, value, key == "params", type.ParamLines, line_ + 1);
    } else if (key == "virtual") {
      t.VirtualParams.Items.push_back(ParseVirtual(value));
      type.VirtualLines.push_back(line_ + 1);
    } else {
      const FieldEntry<TSET>* field = FindField(BankTypeFields(), key);
      if (!field) throw SourceError("unknown bank-type field " + Quoted(key));
      if (type.FieldLines.count(key))
        throw SourceError(key + " is already set at line " + std::to_string(type.FieldLines[key]));
      field->set(t, value);
      type.FieldLines[key] = line_ + 1;
    }
  }

  void ImportField(SourceBankType& type, const std::string& key, std::string_view value) {
    const FieldEntry<ImportFormat>* field = FindField(ImportFormatFields(), key);
    if (!field) throw SourceError("unknown import-format field " + Quoted(key));
    auto& lines = type.ImportFieldLines.back();
    if (lines.count(key)) throw SourceError(key + " is already set at line " + std::to_string(lines[key]));
    field->set(*type.BankType->ImportFormats.Items.back(), value);
    lines[key] = line_ + 1;
  }

  // Takes the lines after [layout] up to the final "end" of its root object.
  void Layout() {
    SourceBankType& type = Current();
    const int headerLine = line_ + 1;
    std::string text;
    int depth = 0;
    int firstLine = 0;
    while (++line_ < static_cast<int>(lines_.size())) {
      const std::string_view line = lines_[static_cast<size_t>(line_)];
      const std::string_view trimmed = Trim(line);
      CheckCharacters(line);
      if (depth == 0 && IsComment(trimmed)) continue;
      if (depth == 0 && firstLine == 0) {
        if (Lower(trimmed).rfind("object", 0) != 0)
          throw SourceError("a layout starts with 'object Name: TFEditor'");
        firstLine = line_ + 1;
      }
      text.append(line).append("\n");
      depth += NestingChange(trimmed);
      if (depth == 0) break;
    }
    if (firstLine == 0 || depth != 0)
      throw CompileError({file_, headerLine}, "the layout ends before the final 'end' of its root object");
    ComponentRecord root;
    try {
      root = ParseComponentText(text);
    } catch (const EReadError& error) {
      int absolute = firstLine;
      const std::string message = ShiftLineNumber(error.what(), firstLine, absolute);
      throw CompileError({file_, absolute}, message);
    }
    try {
      CheckLayoutClasses(root, true);
    } catch (const SourceError& error) {
      throw CompileError({file_, firstLine}, error.what());
    }
    EditionLayout layout;
    layout.Layout = std::move(root);
    for (const PropertyRecord& property : layout.Layout.properties)
      if (Lower(property.name) == "caption" && property.value.type == ValueType::String) {
        layout.Caption = property.value.text;
        break;
      }
    type.BankType->EditionWindows.Items.push_back(std::move(layout));
    type.LayoutLines.push_back(headerLine);
  }

  std::vector<std::string_view> lines_;
  std::string file_;
  int line_ = 0;
  Block block_ = Block::None;
  std::vector<SourceBankType> types_;
};

}  // namespace

SourceLocation SourceBankType::Where(const std::string& field) const {
  const auto found = FieldLines.find(field);
  return found == FieldLines.end() ? Header : SourceLocation{Header.file, found->second};
}

void SetSourceDefaults(TSET& bankType) {
  bankType.MidiChannel = 1;
  bankType.NumberWidth = 1;
  bankType.OutputDevice = -1;
  bankType.InputDevice = -1;
}

std::vector<SourceBankType> ParseBankTypeSource(std::string_view text, const std::string& fileName) {
  return SourceReader(text, fileName).Read();
}

std::vector<SourceBankType> ParseBankTypeSourceFile(const std::string& fileName) {
  const FileReadResult read = ReadRegularFile(fileName);
  if (!read.Bytes) throw CompileError({fileName, 0}, "cannot read the source file: " + read.Failure);
  return ParseBankTypeSource(*read.Bytes, fileName);
}
