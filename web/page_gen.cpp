// Writes the web page's questions from the core's catalog, at build time, so
// that the page's first screen is drawn before the .wasm arrives: the
// navigation, one section per question with its form (labels, choice lists
// and defaults that do not depend on today, all the core's) and the era
// panel's form. app.js wires the forms at run time with what the core says
// then (today's defaults, bounds, which inputs apply).
//
//   page_gen TEMPLATE VERSION > index.html
//
// The template holds the page around the questions; its markers are
// replaced: <!--nav--> by the navigation items, <!--first--> by the first
// question's section, <!--later--> by the other sections (in a <template>
// the page places when idle or when the address names one of them),
// <!--era-panel--> by the era panel's fields, and __VERSION__.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "calc/catalog.h"
#include "calc/core.h"
#include "web/page_texts.h"

namespace {

using namespace nenrix;

std::string Html(std::u16string_view text) {
  std::string out;
  for (const char c : ToUtf8(text)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}
std::string Html(std::string_view text) { return Html(FromUtf8(text)); }

// A Choice input's default item when it does not depend on today (the same
// on every day of two far-apart years), else none.
std::u16string FixedDefault(const InputSpec& input) {
  if (!input.defaultText) return {};
  const std::u16string a = input.defaultText(EncodeDate(2001, 3, 4));
  return a == input.defaultText(EncodeDate(2299, 9, 30)) ? a : std::u16string();
}

bool OnForms(const InputSpec& input) { return input.faces != InputFaces::CommandLineOnly; }

// The form's sentence end while a choice is chosen, for the page to show.
std::string SentenceAttribute(const ChoiceItem& choice) {
  return choice.sentence.empty() ? std::string()
                                 : " data-sentence=\"" + Html(choice.sentence) + "\"";
}

// The sentence end of the choice a form starts with (its fixed default, else
// the first), when its choices have one.
std::u16string_view StartSentence(const InputSpec& input) {
  const std::u16string fixed = FixedDefault(input);
  for (const ChoiceItem& c : input.choices) {
    if (FromUtf8(c.key) == fixed || c.label == fixed) return c.sentence;
  }
  return input.choices.empty() ? std::u16string_view() : input.choices.front().sentence;
}

// One input of a form: its label and its control, named by the input's id.
// `tail`: what the control's row ends with (the form's sentence end).
void WriteInput(std::ostream& out, const Question& q, const InputSpec& in,
                const web::InputTexts* texts, const std::string& tail = {}) {
  const std::string id = std::string(q.id) + "-" + std::string(in.id);
  const std::string name = Html(in.id);
  const std::string label = Html(texts && !texts->label.empty() ? texts->label : in.label);
  const std::string after = texts ? Html(texts->after) : std::string();
  const std::string kind(InputKindName(in.kind));
  const std::string common = " id=\"" + id + "\" name=\"" + name + "\" data-kind=\"" + kind + "\"";
  const std::u16string fixed = FixedDefault(in);
  if (in.kind == InputKind::Choice && in.choices.size() == 2) {
    // Two choices: radio buttons under the input's label.
    out << "    <fieldset data-input=\"" << name << "\"><legend>" << label << "</legend>\n";
    for (std::size_t k = 0; k < in.choices.size(); ++k) {
      const ChoiceItem& c = in.choices[k];
      const bool on = fixed.empty() ? k == 0 : FromUtf8(c.key) == fixed || c.label == fixed;
      const std::string rid = id + "-" + Html(c.key);
      out << "      <div class=\"row\"><input id=\"" << rid << "\" type=\"radio\" name=\"" << name
          << "\" data-kind=\"choice\" value=\"" << Html(c.key) << "\"" << (on ? " checked" : "")
          << SentenceAttribute(c) << "><label for=\"" << rid << "\">" << Html(c.label)
          << "</label></div>\n";
    }
    out << "    </fieldset>\n";
    return;
  }
  out << "    <div class=\"row\"><label for=\"" << id << "\">" << label << "</label>";
  switch (in.kind) {
    case InputKind::Choice:
      out << "<select" << common << ">";
      for (const ChoiceItem& c : in.choices) {
        const bool on = !fixed.empty() && (FromUtf8(c.key) == fixed || c.label == fixed);
        out << "<option value=\"" << Html(c.key) << "\"" << (on ? " selected" : "")
            << SentenceAttribute(c) << ">" << Html(c.label) << "</option>";
      }
      out << "</select>";
      break;
    case InputKind::Date:
      out << "<input" << common << " type=\"date\">";
      break;
    case InputKind::Number:
      out << "<input" << common
          << " type=\"text\" inputmode=\"numeric\" autocomplete=\"off\" class=\"num digits\"";
      if (!fixed.empty()) out << " value=\"" << Html(fixed) << "\"";
      out << ">";
      break;
    case InputKind::Flag:
      out << "<input" << common << " type=\"checkbox\" value=\"1\">";
      break;
    case InputKind::File:
      // How a list comes in, said the same for every file input.
      out << "<input" << common << " type=\"file\" aria-describedby=\"" << id
          << "-how\"><span id=\"" << id
          << "-how\" "
             "class=\"hint\">ファイルを選ぶか、ここにドロップするか、表を貼り付けます（Ctrl+V）。</"
             "span>";
      break;
    default:
      out << "<input" << common << " type=\"text\" autocomplete=\"off\" spellcheck=\"false\"";
      if (!fixed.empty()) out << " value=\"" << Html(fixed) << "\"";
      out << ">";
  }
  if (!after.empty()) out << "<span aria-hidden=\"true\">" << after << "</span>";
  out << tail;
  out << "</div>\n";
}

bool HasKind(const Question& q, InputKind kind) {
  for (const InputSpec& in : q.inputs) {
    if (in.kind == kind && OnForms(in)) return true;
  }
  return false;
}

// A question's section: a page of its own (h2), or a part of a shared page (h3).
void WriteSection(std::ostream& out, const Question& q, bool part) {
  const web::QuestionTexts* texts = web::TextsOf(q.id);
  const std::string id = Html(q.id);
  const std::string heading = Html(texts ? texts->heading : q.title);
  const char* h = part ? "h3" : "h2";
  out << "<section id=\"" << id << "\" class=\"" << (part ? "part" : "page")
      << "\" aria-labelledby=\"" << id << "-h\">\n"
      << "  <" << h << " id=\"" << id << "-h\">" << heading << "</" << h << ">\n"
      << "  <form data-question=\"" << id << "\""
      << (HasKind(q, InputKind::Birth) ? " data-birth" : "")
      << (q.handMadePage ? "" : " data-copy-sentence") << " novalidate>\n"
      << "    <p>" << Html(texts ? texts->intro : q.synopsisJa) << "</p>\n";
  // The sentence a choice ends (の人の誕生年を表示。) continues the form's
  // first box, as the desktop page reads; after the inputs when that is a
  // group of radio buttons.
  std::string sentence;
  for (const InputSpec& in : q.inputs) {
    const std::u16string_view start =
        in.kind == InputKind::Choice && OnForms(in) ? StartSentence(in) : std::u16string_view();
    if (start.empty()) continue;
    sentence = "<span class=\"sentence\" data-sentence-of=\"" + Html(in.id) +
               "\" aria-live=\"polite\">" + Html(start) + "</span>";
    break;
  }
  for (const InputSpec& in : q.inputs) {
    if (!OnForms(in) || in.kind == InputKind::Birth) continue;
    const bool radios = in.kind == InputKind::Choice && in.choices.size() == 2;
    WriteInput(out, q, in, web::InputTextsOf(q.id, in.id), radios ? std::string() : sentence);
    if (!radios) sentence.clear();
  }
  if (!sentence.empty()) out << "    <p>" << sentence << "</p>\n";
  if (HasKind(q, InputKind::File)) {
    out << "    <progress hidden max=\"1\" value=\"0\" aria-label=\"" << heading
        << "の進み具合\"></progress>\n";
  }
  out << "    <button type=\"submit\">" << Html(texts ? texts->button : u"OK") << "</button>\n";
  if (texts && !texts->hint.empty())
    out << "    <p class=\"hint\">" << Html(texts->hint) << "</p>\n";
  // The copy and save buttons and the table's frame are added by the page
  // when an answer needs them.
  out << "    <div class=\"result\" aria-live=\"polite\"></div>\n"
      << "  </form>\n"
      << "</section>\n";
}

void Replace(std::string& page, std::string_view marker, const std::string& text) {
  const std::size_t at = page.find(marker);
  if (at == std::string::npos) throw std::runtime_error("no " + std::string(marker));
  page.replace(at, marker.size(), text);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: page_gen TEMPLATE VERSION\n";
    return 2;
  }
  try {
    std::ifstream file(argv[1], std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(file)), {});
    if (!file && !file.eof()) throw std::runtime_error("cannot read the template");
    std::ostringstream nav, first, later, era;
    if (const Question* panel = FindQuestion(kEraPanelId)) {
      for (const InputSpec& in : panel->inputs) {
        if (OnForms(in) && in.kind != InputKind::Date) {
          WriteInput(era, *panel, in, web::InputTextsOf(panel->id, in.id));
        }
      }
    }
    bool placedFirst = false;
    for (const QuestionPage& p : Pages()) {
      std::ostringstream& out = placedFirst ? later : first;
      placedFirst = true;
      if (!p.shared()) {
        const Question& q = *p.questions.front();
        const web::QuestionTexts* texts = web::TextsOf(q.id);
        nav << "    <li><a href=\"#" << Html(q.id) << "\">"
            << Html(texts ? texts->heading : q.title) << "</a></li>\n";
        WriteSection(out, q, false);
        continue;
      }
      // A shared page: its questions one under another, each with its form,
      // and a list of them at the top to go to one.
      const std::string id = Html(p.id);
      nav << "    <li><a href=\"#" << id << "\">" << Html(p.title) << "</a></li>\n";
      out << "<section id=\"" << id << "\" class=\"page\" aria-labelledby=\"" << id << "-h\">\n"
          << "  <h2 id=\"" << id << "-h\">" << Html(p.title) << "</h2>\n"
          << "  <ul class=\"parts\" aria-label=\"" << Html(p.title) << "の質問\">";
      for (const Question* q : p.questions) {
        out << "<li><a href=\"#" << Html(q->id) << "\">" << Html(q->title) << "</a></li>";
      }
      out << "</ul>\n";
      for (const Question* q : p.questions) WriteSection(out, *q, true);
      out << "</section>\n";
    }
    Replace(page, "<!--nav-->\n", nav.str());
    Replace(page, "<!--first-->\n", first.str());
    Replace(page, "<!--later-->\n", later.str());
    Replace(page, "<!--era-panel-->\n", era.str());
    Replace(page, "__VERSION__", Html(std::string_view(argv[2])));
    std::cout << page;
    return std::cout.flush() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "page_gen: " << e.what() << '\n';
    return 1;
  }
}
