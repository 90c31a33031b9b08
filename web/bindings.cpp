// The core as seen from the page: the catalog of questions and one call that
// answers any of them. Every answer, warning, list item, default and table
// cell comes from calc/; the page only shows them. Strings cross as
// std::u16string (UTF-16 both sides); dates cross as the date inputs' text,
// YYYY-MM-DD. No binding lets an exception reach JavaScript: a failure is an
// error outcome (or an empty value where a binding gives no outcome).
//
// answer(id, values, birthText, birthPicker) gives an object:
//   {kind: "answer", heading, answer, copy}            a sentence
//   {kind: "table", heading, header, rows, selected, copy, file, fileName}
//   {kind: "facts", rows, copy}                        label/value rows
//   {kind: "text", text, date, dateText, fileName}     a text (the era panel's new
//                                                      birth date; a list's summary)
// stream(id, values, read, write) runs a question that reads a whole list.
//   {kind: "warning", caption, text}                   an empty caption: 警告
//   {kind: "error", message}                           the default error box
// and beside any of them `boxes`: input id -> the text its box now shows.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calc/catalog.h"
#include "calc/core.h"

namespace nenrix::web {
namespace {

using emscripten::val;

val Kind(const char* kind) {
  val out = val::object();
  out.set("kind", std::string(kind));
  return out;
}

val Error(std::u16string message) {
  val out = Kind("error");
  out.set("message", std::move(message));
  return out;
}

// What a failure inside a binding shows: the error box of its message.
val FailureOutcome() {
  try {
    throw;
  } catch (const Failure& failure) {
    return Error(ErrorBoxText(failure.message()));
  } catch (const std::exception& e) {
    return Error(ErrorBoxText(FromUtf8(e.what())));
  } catch (...) {
    return Error(u"原因不明のエラーが発生しました");
  }
}

template <class Strings>
val Array(const Strings& strings) {
  val out = val::array();
  for (const auto& text : strings) out.call<void>("push", std::u16string(text));
  return out;
}

// The bytes of a saved text file, as the desktop writes one under a UTF-8
// locale: EF BB BF, then the text in UTF-8 (its lines already end in CR LF).
val FileBytes(std::u16string_view text) {
  const std::string bytes = "\xEF\xBB\xBF" + ToUtf8(text);
  val out = val::global("Uint8Array").new_(bytes.size());
  out.call<void>("set", val(emscripten::typed_memory_view(
                            bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()))));
  return out;
}

// Cells joined by tabs, a line each: what コピー gives of a table.
std::u16string TabLines(const std::vector<std::vector<std::u16string>>& rows) {
  std::u16string out;
  for (const auto& cells : rows) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
      if (k) out += u'\t';
      out += cells[k];
    }
    out += u'\n';
  }
  return out;
}

std::u16string IsoText(TDateTime value) { return FormatDate(u"yyyy-mm-dd", value); }

val ToJs(const Reply& reply) {
  switch (reply.kind) {
    case ReplyKind::Sentence: {
      val out = Kind("answer");
      out.set("heading", reply.texts.heading);
      out.set("answer", reply.texts.answer.value_or(std::u16string()));
      out.set("copy", reply.texts.answer.value_or(std::u16string()));
      return out;
    }
    case ReplyKind::Table: {
      val out = Kind("table");
      val rows = val::array();
      for (const auto& cells : reply.rows) rows.call<void>("push", Array(cells));
      std::vector<std::vector<std::u16string>> lines{reply.headers};
      lines.insert(lines.end(), reply.rows.begin(), reply.rows.end());
      out.set("heading", reply.texts.heading);
      out.set("header", Array(reply.headers));
      out.set("rows", rows);
      out.set("selected", reply.selectedRow ? static_cast<int>(*reply.selectedRow) : -1);
      out.set("copy", TabLines(lines));
      if (!reply.csv.empty()) {
        out.set("file", FileBytes(reply.csv));
        out.set("fileName", reply.fileName);
      }
      out.set("notes", Array(reply.notes));
      return out;
    }
    case ReplyKind::Facts: {
      val out = Kind("facts");
      val rows = val::array();
      for (const auto& cells : reply.rows) rows.call<void>("push", Array(cells));
      out.set("rows", rows);
      out.set("copy", TabLines(reply.rows));
      out.set("notes", Array(reply.notes));
      return out;
    }
    case ReplyKind::Text:
      break;
  }
  val out = Kind("text");
  out.set("text", reply.text);
  if (!reply.fileName.empty()) out.set("fileName", reply.fileName);
  if (reply.date) {
    out.set("date", IsoText(*reply.date));
    out.set("dateText", FormatDate(DayPattern, *reply.date));
  }
  return out;
}

val ToJs(const Outcome<Reply>& outcome) {
  if (const auto* warning = std::get_if<Warning>(&outcome)) {
    val out = Kind("warning");
    out.set("caption", warning->caption);
    out.set("text", warning->text);
    return out;
  }
  if (const auto* error = std::get_if<ErrorBox>(&outcome)) return Error(error->message);
  return ToJs(std::get<Reply>(outcome));
}

// A date input's text (YYYY-MM-DD) as a value; an empty or unreadable text
// stands for today, as an empty picker does.
TDateTime PickerValue(const std::u16string& iso) {
  if (iso.empty()) return TodayDate();
  try {
    return ReadDateText(iso);
  } catch (const std::exception&) {
    return TodayDate();
  }
}

BirthEntry Birth(const std::u16string& box, const std::u16string& picker) {
  return BirthEntry{box, PickerValue(picker), TodayDate()};
}

// ---- the catalog ----------------------------------------------------------------

// The questions and their form inputs as the page wires them: kinds, labels,
// choices, today's defaults, bounds and which choices of another input
// enable an input.
val Questions() {
  try {
    const TDateTime today = TodayDate();
    val out = val::array();
    for (const Question& question : nenrix::Questions()) {
      val q = val::object();
      q.set("id", std::string(question.id));
      q.set("title", std::u16string(question.title));
      q.set("synopsis", std::u16string(question.synopsisJa));
      q.set("command", std::string(question.command));
      q.set("handMade", question.handMadePage);
      if (!question.page.empty()) {
        q.set("page", std::u16string(question.page));
        q.set("pageId", std::string(question.pageId));
      }
      val inputs = val::array();
      for (const InputSpec& input : question.inputs) {
        if (input.faces == InputFaces::CommandLineOnly) continue;
        val in = val::object();
        in.set("id", std::string(input.id));
        in.set("kind", std::string(InputKindName(input.kind)));
        in.set("label", std::u16string(input.label));
        in.set("required", input.required);
        // The command line's name of it (empty: an operand); none for a form's own.
        if (input.faces != InputFaces::FormOnly) in.set("option", std::string(input.option));
        val choices = val::array();
        for (const ChoiceItem& choice : input.choices) {
          val item = val::object();
          item.set("key", FromUtf8(choice.key));
          item.set("label", std::u16string(choice.label));
          if (!choice.sentence.empty()) item.set("sentence", std::u16string(choice.sentence));
          choices.call<void>("push", item);
        }
        in.set("choices", choices);
        if (input.defaultText) {
          const std::u16string text = input.defaultText(today);
          in.set("default", text);
          if (input.kind == InputKind::Date && !text.empty()) {
            try {
              in.set("default", IsoText(ReadDateText(text)));
            } catch (const std::exception&) {
            }
          }
        }
        if (input.min) in.set("min", *input.min);
        if (input.max) in.set("max", *input.max);
        if (input.kind == InputKind::Date && input.notAfterToday) {
          in.set("max", IsoText(today));
        }
        if (!input.enabledBy.empty() && input.enabledWhen) {
          in.set("enabledBy", std::string(input.enabledBy));
          val keys = val::array();
          if (const InputSpec* by = FindInput(question, input.enabledBy)) {
            for (const ChoiceItem& choice : by->choices) {
              if (input.enabledWhen(FromUtf8(choice.key))) {
                keys.call<void>("push", FromUtf8(choice.key));
              }
            }
          }
          in.set("enabledFor", keys);
        }
        inputs.call<void>("push", in);
      }
      q.set("inputs", inputs);
      out.call<void>("push", q);
    }
    return out;
  } catch (...) {
    return val::array();
  }
}

// Answers question `id` for the page's values (input id -> text or choice
// key) and the birth entry (the box as typed, the picker's YYYY-MM-DD).
val AnswerOf(const std::string& id, val values, const std::u16string& birthText,
             const std::u16string& birthPicker) {
  try {
    Inputs inputs;
    inputs.today = TodayDate();
    inputs.birth = Birth(birthText, birthPicker);
    const val keys = val::global("Object").call<val>("keys", values);
    const int count = keys["length"].as<int>();
    for (int k = 0; k < count; ++k) {
      const std::string key = keys[k].as<std::string>();
      const val value = values[key];
      if (!value.isString()) continue;
      inputs.values.emplace(key, value.as<std::u16string>());
    }
    val out = ToJs(Answer(id, inputs));
    // The boxes the core rewrites once answered (an empty ヶ月 box shows 0).
    if (const Question* question = FindQuestion(id)) {
      val boxes = val::object();
      for (const InputSpec& input : question->inputs) {
        const auto typed = inputs.values.find(input.id);
        if (input.boxText != nullptr && typed != inputs.values.end()) {
          boxes.set(std::string(input.id), input.boxText(typed->second));
        }
      }
      out.set("boxes", boxes);
    }
    return out;
  } catch (...) {
    return FailureOutcome();
  }
}

// Runs the streaming question `id` (a whole list in, a list out): `read()`
// gives the input's next bytes as a Uint8Array (empty at its end), `write(bytes)`
// takes the output's next bytes (a view it must copy). The input's defaults
// apply as they do on the command line; the outcome is the whole run's.
val StreamOf(const std::string& id, val values, val read, val write) {
  try {
    const Question* question = FindQuestion(id);
    // A question that reads no list: the core's answer to a question it has not.
    if (question == nullptr || question->stream == nullptr) return ToJs(Answer({}, Inputs{}));
    Inputs inputs;
    inputs.today = TodayDate();
    const val keys = val::global("Object").call<val>("keys", values);
    const int count = keys["length"].as<int>();
    for (int k = 0; k < count; ++k) {
      const std::string key = keys[k].as<std::string>();
      if (values[key].isString()) inputs.values.emplace(key, values[key].as<std::u16string>());
    }
    for (const InputSpec& input : question->inputs) {
      if (!inputs.values.contains(input.id) && input.defaultText != nullptr) {
        inputs.values.emplace(std::string(input.id), input.defaultText(inputs.today));
      }
    }
    const ByteSource source = [&read] {
      const val chunk = read();
      std::string bytes(chunk["length"].as<std::size_t>(), '\0');
      val(emscripten::typed_memory_view(bytes.size(),
                                        reinterpret_cast<unsigned char*>(bytes.data())))
          .call<void>("set", chunk);
      return bytes;
    };
    const ByteSink sink = [&write](std::string_view bytes) {
      write(val(emscripten::typed_memory_view(
          bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()))));
    };
    const Outcome<Reply> outcome = question->stream(inputs, source, sink);
    val out = ToJs(outcome);
    // A run with rows not read gives its summary as a warning; the name to
    // save its list under is the one a run of no rows gives.
    if (std::holds_alternative<Warning>(outcome)) {
      const Outcome<Reply> empty = question->stream(
          inputs, [] { return std::string(); }, [](std::string_view) {});
      if (const auto* reply = std::get_if<Reply>(&empty); reply && !reply->fileName.empty()) {
        out.set("fileName", reply->fileName);
      }
    }
    return out;
  } catch (...) {
    return FailureOutcome();
  }
}

// ---- the birth entry ---------------------------------------------------------------

// The birth text the pages compute from: the box, or the picker's date when
// the box is empty; the page writes it into the box.
val EffectiveBirth(const std::u16string& box, const std::u16string& picker) {
  try {
    return val(EffectiveBirthText(Birth(box, picker)));
  } catch (...) {
    return val(box);
  }
}

// The picker follows the box, as the desktop's does when the box is left:
// {text, date} (the box's text as the pages read it and the picker's new
// YYYY-MM-DD, absent when the date is after the picker's last day), or null
// when the box holds no date.
val FollowBox(const std::u16string& box, const std::u16string& picker) {
  try {
    if (box.empty()) return val::null();
    const std::u16string effective = EffectiveBirthText(Birth(box, picker));
    const TDateTime date = ReadDateText(effective);
    val out = val::object();
    out.set("text", effective);
    if (date <= TodayDate() + 1) out.set("date", IsoText(date));
    return out;
  } catch (...) {
    return val::null();
  }
}

// The picker's date written into the box, in the core's words.
val PickerText(const std::u16string& iso) {
  try {
    return val(FormatDate(DayPattern, ReadDateText(iso)));
  } catch (...) {
    return val(std::u16string());
  }
}

// What a digit-only box keeps of the text typed into it.
val DigitBox(const std::u16string& text) {
  try {
    return val(DigitBoxText(text));
  } catch (...) {
    return val(text);
  }
}

// Today as the birth picker's YYYY-MM-DD and its last day (tomorrow).
val Today() {
  try {
    val out = val::object();
    out.set("date", IsoText(TodayDate()));
    out.set("last", IsoText(TodayDate() + 1));
    return out;
  } catch (...) {
    return val::null();
  }
}

// Fixes "today" to the date of `text` (read as the birth-date box reads it),
// for a page opened with ?today=; false when it is no date.
bool PinToday(const std::u16string& text) {
  try {
    const CivilDate date = DecodeDate(ReadDateText(text));
    SetLocalDateSource([date] { return date; });
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace
}  // namespace nenrix::web

EMSCRIPTEN_BINDINGS(nenrix) {
  using namespace nenrix::web;
  using emscripten::function;
  function("questions", &Questions);
  function("answer", &AnswerOf);
  function("stream", &StreamOf);
  function("effectiveBirth", &EffectiveBirth);
  function("followBox", &FollowBox);
  function("pickerText", &PickerText);
  function("digitBox", &DigitBox);
  function("today", &Today);
  function("pinToday", &PinToday);
}
