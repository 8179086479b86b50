#include "tools/cook/pronunciation.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/cook/voices.h"

namespace cook {

namespace {

// Writes one line a word, the word, its start, its end and its syllables apart by tabs, and
// an empty line after each text. A word said as a part of the one before it (the "'s" of
// "let's") has no syllables of its own and no line.
constexpr std::string_view word_lines_scheme = R"scm((define (ln_joined names)
  (if (cdr names) (string-append (car names) " " (ln_joined (cdr names))) (car names)))
(define (ln_syllable syl)
  (format nil "((%s) %s)" (ln_joined (mapcar item.name (item.daughters syl)))
          (item.feat syl "stress")))
(define (ln_word out word)
  (let ((syls (item.daughters (item.relation word 'SylStructure))))
    (if syls
      (format out "%s\t%s\t%s\t%s\n" (item.name word)
              (item.feat (item.daughter1 (car syls)) "segment_start")
              (item.feat (item.daughtern (car (last syls))) "end")
              (ln_joined (mapcar ln_syllable syls))))))
(define (ln_say out text)
  (mapcar (lambda (word) (ln_word out word)) (utt.relation.items (SynthText text) 'Word))
  (format out "\n"))
)scm";

}  // namespace

int Pronunciation::syllable_count() const {
    int count = 0;
    for (std::size_t at = syllables.find("(("); at != std::string::npos;
         at = syllables.find("((", at + 2)) {
        ++count;
    }
    return count;
}

std::vector<std::vector<Pronunciation>> pronounce(const std::vector<std::string>& texts,
                                                  const std::filesystem::path& work_dir) {
    std::filesystem::create_directories(work_dir);
    const std::filesystem::path words = work_dir / "words.txt";
    const std::filesystem::path script = work_dir / "pronounce.scm";
    {
        std::ofstream out(script);
        out << voice_prelude() << word_lines_scheme;
        out << "(set! ln_out (fopen " << scheme_string(words.string()) << " \"w\"))\n";
        for (const std::string& text : texts)
            out << "(ln_say ln_out " << scheme_string(text) << ")\n";
        out << "(fclose ln_out)\n";
    }
    run_festival(script);
    std::ifstream in(words);
    std::vector<std::vector<Pronunciation>> said(1);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            said.emplace_back();
            continue;
        }
        Pronunciation p;
        std::istringstream fields(line);
        const bool read = std::getline(fields, p.word, '\t') && fields >> p.start >> p.end &&
                          fields.ignore(1) && std::getline(fields, p.syllables);
        if (!read) throw std::runtime_error("festival wrote an unreadable line: " + line);
        said.back().push_back(std::move(p));
    }
    // The empty line after the last text opens none.
    said.pop_back();
    if (said.size() != texts.size()) {
        throw std::runtime_error("festival told of " + std::to_string(said.size()) + " texts of " +
                                 std::to_string(texts.size()));
    }
    std::filesystem::remove_all(work_dir);
    return said;
}

}  // namespace cook
