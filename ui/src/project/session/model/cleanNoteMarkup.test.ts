// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { sanitizeNoteHtml } from "../../../writer/model";
import { isCleanNoteMarkup } from "./cleanNoteMarkup";

describe("notes that need no sanitiser", () => {
  it.each([
    '<span data-beat-id="3f1c-a9" style="display:none"></span><p>It began.</p>',
    "<p>One &amp; two&nbsp;&lt;three&gt;</p><p><em>Quiet</em> <strong>loud</strong><br></p>",
    '<p class="s-slug">INT. INN - NIGHT</p><p class="s-dial">Who knocks?</p>',
    "<h2>Part Two</h2><ul><li>one</li></ul><blockquote>said</blockquote><hr>",
    '<span class="beat-marker bm-clue" data-marker-type="clue" data-marker-id="m-1">x</span>',
  ])("passes %j, which the sanitiser leaves as it is", (html) => {
    expect(isCleanNoteMarkup(html)).toBe(true);
    expect(sanitizeNoteHtml(html)).toBe(html);
  });

  it.each([
    ["a script", "<p>a</p><script>x()</script>"],
    ["an event attribute", '<p onclick="x()">a</p>'],
    ["an event attribute after a class", '<p class="s-slug" onclick="x()">a</p>'],
    ["an unquoted attribute", "<p onclick=x()>a</p>"],
    ["a single-quoted attribute", "<p class='s-slug'>a</p>"],
    ["a slash before an attribute", '<p/onclick="x()">a</p>'],
    ["a picture", '<p><img src="http://127.0.0.1/x.png"></p>'],
    ["a link", '<p><a href="javascript:x()">a</a></p>'],
    ["a style that fetches", '<p style="background:url(http://x)">a</p>'],
    ["a style on a paragraph", '<p style="color:red">a</p>'],
    ["a class of another program", '<p class="evil">a</p>'],
    ["an empty class", '<p class="">a</p>'],
    ["a comment", "<p>a<!-- b --></p>"],
    ["an upper-case tag", "<P>a</P>"],
    ["a bare ampersand", "<p>salt & pepper</p>"],
    ["a numeric character reference", "<p>&#8212;</p>"],
    ["an svg", "<svg><p>a</p></svg>"],
    ["a tag left open", "<p>a</p><p"],
    ["a self-closed break", "<br/>"],
  ])("sends a note with %s to the sanitiser", (_name, html) => {
    expect(isCleanNoteMarkup(html)).toBe(false);
  });
});
