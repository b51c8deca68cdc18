// A small well-formedness checker for the game's HTML pages: doctype, language, character set,
// title, tags that close in the order they opened, pictures with a text, no scripts; and the
// links and pictures a page refers to.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kestrano::pagecheck {

// The result of checkPage: an empty problems list means the page passed every check, and the other
// fields keep what the pages test compares with the files.
struct Page {
  bool doctype = false;
  std::string lang;
  std::string charset;
  std::string title;
  // A set, so an id given twice is kept once and not reported.
  std::set<std::string> ids;
  std::vector<std::string> links;  // href values
  // Attribute values as written in the tag, each empty when the attribute is absent.
  struct Image {
    std::string src;
    std::string width;
    std::string height;
  };
  std::vector<Image> images;
  std::vector<std::string> problems;
};

// The cast to unsigned char keeps std::tolower defined for bytes above 127, as in UTF-8 text.
inline std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Elements that never have content: they are never pushed on the open stack, and a closing tag for
// one is reported.
inline bool isVoid(const std::string& name) {
  static const std::set<std::string> kVoid = {"area",   "base",  "br",    "col",  "embed",
                                              "hr",     "img",   "input", "link", "meta",
                                              "source", "track", "wbr"};
  return kVoid.count(name) != 0;
}

// Reads the attributes of a start tag from text[at] up to its '>'; returns the index after '>'.
inline std::size_t readAttributes(std::string_view text, std::size_t at,
                                  std::map<std::string, std::string>& attributes, bool& selfClosed,
                                  std::vector<std::string>& problems) {
  // Each pass skips spaces, ends the tag at '>' or "/>", or reads one name and an optional quoted
  // or bare value.
  selfClosed = false;
  while (at < text.size()) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at >= text.size()) break;
    if (text[at] == '>') return at + 1;
    if (text.compare(at, 2, "/>") == 0) {
      selfClosed = true;
      return at + 2;
    }
    const std::size_t nameStart = at;
    while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) &&
           text[at] != '=' && text[at] != '>' && text[at] != '/') {
      ++at;
    }
    const std::string name = lower(text.substr(nameStart, at - nameStart));
    // An empty name means the character is '=' or a '/' not followed by '>'; it is skipped, so in
    // <a =x> the '=' is reported and x is read as the next name.
    if (name.empty()) {
      problems.push_back("stray character in a tag");
      ++at;
      continue;
    }
    std::string value;
    if (at < text.size() && text[at] == '=') {
      ++at;
      if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
        const char quote = text[at];
        const std::size_t end = text.find(quote, at + 1);
        // An unquoted end swallows the rest of the text: returning text.size() ends checkPage's
        // scan.
        if (end == std::string_view::npos) {
          problems.push_back("unterminated attribute value of " + name);
          return text.size();
        }
        value = std::string(text.substr(at + 1, end - at - 1));
        at = end + 1;
      } else {
        // A bare value ends at a space or '>', so in <a b=c/> the value is "c/" and the tag is not
        // self-closed.
        const std::size_t start = at;
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) &&
               text[at] != '>') {
          ++at;
        }
        value = std::string(text.substr(start, at - start));
      }
    }
    // A repeated attribute is reported and its last value kept.
    if (attributes.count(name) != 0) problems.push_back("attribute " + name + " given twice");
    attributes[name] = value;
  }
  // Reached only when the text ends before the tag's '>'.
  problems.push_back("unterminated tag");
  return text.size();
}

// One left-to-right scan: comments and other <! constructs are skipped, and a stack of open
// element names checks that tags close in reverse order of opening.
inline Page checkPage(std::string_view text) {
  Page page;
  std::vector<std::string> open;
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  // The doctype only counts as the very first thing after leading whitespace, in any case:
  // "<!doctype HTML>" passes, "<!DOCTYPE html >" does not.
  page.doctype = lower(text.substr(at, 15)) == "<!doctype html>";
  // Set just past the title's start tag, so the title is the raw text up to its closing tag.
  std::size_t titleStart = std::string_view::npos;
  while (at < text.size()) {
    const std::size_t lt = text.find('<', at);
    // Text after the last '<' is not looked at.
    if (lt == std::string_view::npos) break;
    if (text.compare(lt, 4, "<!--") == 0) {
      const std::size_t end = text.find("-->", lt + 4);
      if (end == std::string_view::npos) {
        page.problems.push_back("unterminated comment");
        break;
      }
      at = end + 3;
      continue;
    }
    if (text.compare(lt, 2, "<!") == 0) {
      at = text.find('>', lt);
      at = at == std::string_view::npos ? text.size() : at + 1;
      continue;
    }
    const bool closing = text.compare(lt, 2, "</") == 0;
    std::size_t nameStart = lt + (closing ? 2 : 1);
    std::size_t nameEnd = nameStart;
    // Names are letters and digits only, so "a < b" gives an empty name and is reported as a bare
    // '<'.
    while (nameEnd < text.size() && std::isalnum(static_cast<unsigned char>(text[nameEnd]))) {
      ++nameEnd;
    }
    const std::string name = lower(text.substr(nameStart, nameEnd - nameStart));
    if (name.empty()) {
      page.problems.push_back("a bare '<' in the text");
      at = lt + 1;
      continue;
    }
    if (closing) {
      // Anything between a closing tag's name and its '>' is skipped unread.
      const std::size_t gt = text.find('>', nameEnd);
      at = gt == std::string_view::npos ? text.size() : gt + 1;
      if (isVoid(name)) {
        page.problems.push_back("closing tag of the empty element " + name);
      } else if (open.empty() || open.back() != name) {
        page.problems.push_back("</" + name + "> closes " +
                                (open.empty() ? std::string("nothing") : "<" + open.back() + ">"));
      } else {
        open.pop_back();
      }
      // The title is taken at any </title>, even a mismatched one, with any markup inside kept as
      // text.
      if (name == "title" && titleStart != std::string_view::npos) {
        page.title = std::string(text.substr(titleStart, lt - titleStart));
      }
      continue;
    }

    std::map<std::string, std::string> attributes;
    bool selfClosed = false;
    at = readAttributes(text, nameEnd, attributes, selfClosed, page.problems);
    if (name == "script") page.problems.push_back("a script");
    // ids and hrefs are collected from every start tag, void or not.
    if (attributes.count("id") != 0) page.ids.insert(attributes["id"]);
    if (attributes.count("href") != 0) page.links.push_back(attributes["href"]);
    // An html tag without lang leaves lang empty, since operator[] inserts an empty value.
    if (name == "html") page.lang = attributes["lang"];
    if (name == "meta" && attributes.count("charset") != 0)
      page.charset = lower(attributes["charset"]);
    if (name == "img") {
      if (attributes.count("alt") == 0) page.problems.push_back("a picture without alt text");
      // A picture is recorded even without src, width or height, with those fields empty.
      page.images.push_back({attributes["src"], attributes["width"], attributes["height"]});
    }
    // Void is checked before selfClosed, so both <br> and <br/> pass.
    if (isVoid(name)) continue;
    // A non-void element written as <x/> is reported and not pushed, so no closing tag is expected
    // for it.
    if (selfClosed) {
      page.problems.push_back("<" + name + "/> cannot close itself");
      continue;
    }
    open.push_back(name);
    if (name == "title") titleStart = at;
    // The scan jumps to the first "</style" or "</script" in any case, so what is inside is never
    // read as markup; with none, at reaches the end and the element is reported as never closed.
    if (name == "style" || name == "script") {
      // Raw text: nothing inside is markup.
      const std::string end = "</" + name;
      std::size_t close = at;
      while (close < text.size() && lower(text.substr(close, end.size())) != end) ++close;
      at = close;
    }
  }
  // Elements still open are reported from the outermost in.
  for (const std::string& name : open) page.problems.push_back("<" + name + "> is never closed");
  if (!page.doctype) page.problems.push_back("no doctype");
  // Only spaces, newlines and tabs count as blank, so a title of just spaces is reported as no
  // title.
  if (page.title.find_first_not_of(" \n\t") == std::string::npos)
    page.problems.push_back("no title");
  return page;
}

// True for a link that stays inside the game's own files: no scheme, no host, no absolute path.
inline bool isLocal(const std::string& link) {
  // Empty links and absolute paths, including "//host", are not local.
  if (link.empty() || link[0] == '/' || link[0] == '\\') return false;
  const std::size_t colon = link.find(':');
  const std::size_t slash = link.find('/');
  // A colon before any slash marks a scheme: "mailto:a@b" is not local, while "a/b:c" is, since
  // its slash comes first.
  return colon == std::string::npos || (slash != std::string::npos && slash < colon);
}

// True when the bytes are well-formed UTF-8 (lead bytes, lengths and continuation bytes).
inline bool isUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    std::size_t more = 0;
    // Lead bytes C2 to DF start two-byte sequences, E0 to EF three, F0 to F4 four; any other byte
    // from 80 up, such as a stray continuation byte, is rejected.
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
    } else if (c >= 0x80) {
      return false;
    }
    // The sequence must fit in what is left: for "coup\xC3", the last byte needs one more but none
    // follows, so this returns false.
    if (bytes.size() - i <= more) return false;
    for (std::size_t k = 1; k <= more; ++k) {
      // Each continuation byte must have the form 10xxxxxx.
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += more + 1;
  }
  return true;
}

}  // namespace kestrano::pagecheck
