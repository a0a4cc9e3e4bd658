// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { beatIdSpan } from "../../../writer/model";
import { mergedNoteHtml, mergeIntoNote, notePlainText } from "./mergeReview";
import type { DiffPiece } from "./wordDiff";

const same = (text: string): DiffPiece => ({ kind: "same", text });
const ins = (text: string): DiffPiece => ({ kind: "ins", text });
const del = (text: string): DiffPiece => ({ kind: "del", text });

describe("merging an accepted scene into its note", () => {
  it.each<[string, string, DiffPiece[][], string]>([
    [
      "a word inserted after bold text takes the bold",
      "<p>She was <strong>very</strong> tired.</p>",
      [[same("She was very"), ins(" very"), same(" tired.")]],
      "<p>She was <strong>very very</strong> tired.</p>",
    ],
    [
      "a word inserted before bold text stays plain",
      "<p>She was <strong>very</strong> tired.</p>",
      [[same("She was "), ins("so "), same("very tired.")]],
      "<p>She was so <strong>very</strong> tired.</p>",
    ],
    [
      "a deleted bold word leaves no empty tags",
      "<p>She was <strong>very </strong>tired.</p>",
      [[same("She was "), del("very "), same("tired.")]],
      "<p>She was tired.</p>",
    ],
    [
      "italics across an edit keep their place",
      '<p class="x">A <em>long, slow</em> day.</p>',
      [[same("A long, "), del("slow"), ins("grey"), same(" day.")]],
      '<p class="x">A <em>long, grey</em> day.</p>',
    ],
    [
      "a paragraph whose mark was deleted runs on into the next block",
      "<p>It was late. </p><p>The <em>door</em> opened.</p>",
      [[same("It was late. The door opened.")]],
      "<p>It was late. The <em>door</em> opened.</p>",
    ],
    [
      "a deleted paragraph goes and an inserted one is escaped into its own",
      "<p>One.</p><p>Two.</p>",
      [[same("One.")], [del("Two.")], [ins("<b>Three</b> & more")]],
      "<p>One.</p><p>&lt;b&gt;Three&lt;/b&gt; &amp; more</p>",
    ],
    [
      "blocks nothing came back for are kept, and an empty one the copy left out is passed over",
      "<p>One.</p><p></p><p>Two.</p><p>Three.</p>",
      [[same("One.")], [same("Two"), ins(" and a half"), same(".")]],
      "<p>One.</p><p>Two and a half.</p><p>Three.</p>",
    ],
    [
      "a note rewritten since it was sent gets the returned text, not the marks cut into the new words",
      "<p>The rain <i>stopped</i> at noon.</p>",
      [[same("The rain "), del("fell"), ins("poured"), same(" all day.")]],
      "<p>The rain poured all day.</p>",
    ],
    [
      "a plain-text note becomes escaped paragraphs",
      "First line\n\nSecond <line>",
      [[same("First line")], [same("Second "), ins("new ")]],
      "<p>First line</p><p>Second new </p>",
    ],
  ])("%s", (_what, note, paras, html) => {
    expect(mergeIntoNote(note, paras)).toBe(html);
  });

  it("works on the note without its beat-id span, and the allow-list keeps what it made", () => {
    const note = beatIdSpan("0a1b2c3d-0000-4000-8000-00000000000a") + "<p>Old <b>bold</b> words.</p>";
    const html = mergedNoteHtml(note, [[same("Old bold"), ins(" new"), same(" words.")]]);
    expect(html).toBe("<p>Old <b>bold new</b> words.</p>");
  });

  it.each([
    ["<p>A&nbsp;b</p><p>c<br>d</p>", "A b c d"],
    ["<div>x</div>  <div> y </div>", "x y"],
  ])("reads the plain text of %s for comparing", (html, text) => {
    expect(notePlainText(html)).toBe(text);
  });
});
