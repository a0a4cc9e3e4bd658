// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { readEditorSentences, writeSentence } from "./editorSentences";
import { NO_TEXT } from "./model";

function editor(html: string): HTMLElement {
  const el = document.createElement("div");
  el.innerHTML = html;
  document.body.appendChild(el);
  return el;
}

describe("the editor's sentences", () => {
  it("reads lines by block and line break, across formatting", () => {
    const el = editor("<h2>Chapter One</h2><p>She ran <em>very</em> fast. He stayed.</p><p>x</p><p>One line<br>two lines.</p>");
    expect(readEditorSentences(el).map((s) => s.text)).toEqual([
      "Chapter One",
      "She ran very fast.",
      "He stayed.",
      "One line",
      "two lines.",
    ]);
    expect(readEditorSentences(el).map((s) => s.range?.toString())).toEqual([
      "Chapter One",
      "She ran very fast.",
      "He stayed.",
      "One line",
      "two lines.",
    ]);
  });

  it("an empty editor gives the placeholder, which has no place to write to", () => {
    expect(readEditorSentences(editor("<p><br></p>"))).toEqual([{ text: NO_TEXT, range: null }]);
  });
});

describe("writing a sentence back", () => {
  it.each([
    [
      "a repeated sentence changes where it stands, not at its first occurrence",
      "<p>It rained. It rained. The end.</p>",
      1,
      "It poured.",
      "<p>It rained. It poured. The end.</p>",
    ],
    [
      "a word outside the emphasis keeps the emphasis",
      "<p>She was <em>very</em> tired. Next.</p>",
      0,
      "She was very sleepy.",
      "<p>She was <em>very</em> sleepy. Next.</p>",
    ],
    [
      "the emphasised word itself stays emphasised",
      "<p>She was <em>very</em> tired. Next.</p>",
      0,
      "She was so tired.",
      "<p>She was <em>so</em> tired. Next.</p>",
    ],
    [
      "deleting the emphasised word takes its element too",
      "<p>She was <em>very</em> tired. Next.</p>",
      0,
      "She was tired.",
      "<p>She was tired. Next.</p>",
    ],
    [
      "a replacement across two styled runs takes the style of its first changed character",
      "<p>A <b>bold</b> and <i>slanted</i> cat. B.</p>",
      0,
      "A plain cat.",
      "<p>A <b>plain</b> cat. B.</p>",
    ],
    ["a sentence in the second paragraph", "<p>Same.</p><p>Same.</p>", 1, "Other.", "<p>Same.</p><p>Other.</p>"],
  ])("%s", (_name, html, index, text, after) => {
    const el = editor(html);
    const sentence = readEditorSentences(el)[index];
    const written = writeSentence(el, sentence, text);
    expect(el.innerHTML).toBe(after);
    expect(written?.text).toBe(text);
    expect(written?.range?.toString()).toBe(text);
  });

  it("the sentences after an edit in the same text node still write to their own place", () => {
    const el = editor("<p>It rained. It rained. It rained.</p>");
    const [first, second, third] = readEditorSentences(el);
    writeSentence(el, first, "Rain fell all night long.");
    writeSentence(el, third, "Dawn.");
    expect(second.range?.toString()).toBe("It rained.");
    writeSentence(el, second, "Still.");
    expect(el.innerHTML).toBe("<p>Rain fell all night long. Still. Dawn.</p>");
  });

  it("an edited sentence can be edited again through what the write answered", () => {
    const el = editor("<p>One. Two.</p>");
    const once = writeSentence(el, readEditorSentences(el)[0], "One more time.")!;
    writeSentence(el, once, "Once.");
    expect(el.innerHTML).toBe("<p>Once. Two.</p>");
  });

  it("a sentence emptied and typed again comes back where it stood", () => {
    const el = editor("<p>One. <em>Two.</em> Three.</p>");
    const emptied = writeSentence(el, readEditorSentences(el)[1], "")!;
    expect(el.textContent).toBe("One.  Three.");
    writeSentence(el, emptied, "Again.");
    expect(el.textContent).toBe("One. Again. Three.");
  });

  it("answers null and changes nothing when the sentence's text is gone from the editor", () => {
    const el = editor("<p>Gone soon. Stays.</p>");
    const sentence = readEditorSentences(el)[0];
    el.innerHTML = "<p>Something else entirely.</p>";
    expect(writeSentence(el, sentence, "New.")).toBeNull();
    expect(el.innerHTML).toBe("<p>Something else entirely.</p>");
  });
});
