import { strToU8, zipSync } from "fflate";
import { describe, expect, it } from "vitest";
import { readReview } from "./readReview";
import { COMMENTS_PART, DOCUMENT_PART, readDocxParts, type DocxLimits } from "./readDocxParts";
import { docxFailureText } from "./reviewModel";
import { documentXml, r, reviewDocx, scene } from "./reviewTesting";

const KB = 1024;
const small: DocxLimits = { fileBytes: 64 * KB, partBytes: 256 * KB, totalBytes: 384 * KB };

// A part of `size` characters that deflates to almost nothing.
const filler = (size: number) => documentXml(`<w:p>${r("a".repeat(size))}</w:p>`);

// Every local and central header of the package claims `claimed` bytes inflated, as a bomb's would.
function lyingSizes(zip: Uint8Array, claimed: number): Uint8Array {
  const out = zip.slice();
  const view = new DataView(out.buffer);
  for (let at = 0; at + 4 <= out.length; at++) {
    const sig = view.getUint32(at, true);
    if (sig === 0x04034b50) view.setUint32(at + 22, claimed, true);
    if (sig === 0x02014b50) view.setUint32(at + 24, claimed, true);
  }
  return out;
}

function failure(run: () => unknown): string {
  try {
    run();
  } catch (err) {
    return docxFailureText(err);
  }
  return "read";
}

describe("the parts of a Word package", () => {
  it("reads only the document, comments and custom properties", () => {
    const zip = reviewDocx(scene("0a1b2c3d-0000-4000-8000-00000000000a", 1, [r("x")]), {
      extra: { "word/styles.xml": "<w:styles/>", "../evil.xml": "<x/>" },
    });
    expect([...readDocxParts(zip).keys()]).toEqual([DOCUMENT_PART]);
  });

  it.each([
    [
      "a file over the size read at all",
      () => new Uint8Array(small.fileBytes + 1),
      "Could not read that document. It is too large to read safely.",
    ],
    [
      "one part that inflates past its limit under a header claiming 100 bytes",
      () => lyingSizes(zipSync({ [DOCUMENT_PART]: strToU8(filler(300 * KB)) }), 100),
      "Could not read that document. It is too large to read safely.",
    ],
    [
      "two parts, each within the part limit, past the limit together",
      () => lyingSizes(zipSync({ [DOCUMENT_PART]: strToU8(filler(200 * KB)), [COMMENTS_PART]: strToU8(filler(200 * KB)) }), 100),
      "Could not read that document. It is too large to read safely.",
    ],
    [
      "a package without the main document",
      () => zipSync({ "word/styles.xml": strToU8("<w:styles/>") }),
      "That does not look like a Word document.",
    ],
    ["bytes that are no package at all", () => strToU8("just some words, not a zip"), "That does not look like a Word document."],
    [
      "a main document that is not well-formed",
      () => zipSync({ [DOCUMENT_PART]: strToU8("<w:document><w:body></w:document>") }),
      "Could not read that document. Its text is not well-formed XML",
    ],
    [
      "a main document that declares entities",
      () => zipSync({ [DOCUMENT_PART]: strToU8('<!DOCTYPE d [<!ENTITY a "aaaa">]><w:document>&a;</w:document>') }),
      "Could not read that document. Its text is not well-formed XML",
    ],
  ])("refuses %s", (_what, bytes, message) => {
    const data = bytes();
    expect(failure(() => readReview(data, small))).toContain(message);
  });

  it("reads a part stored without compression", () => {
    const zip = zipSync({ [DOCUMENT_PART]: strToU8(filler(10)) }, { level: 0 });
    expect(readDocxParts(zip, small).get(DOCUMENT_PART)).toBe(filler(10));
  });

  it("reads a package just within the limits", () => {
    const zip = zipSync({ [DOCUMENT_PART]: strToU8(filler(200 * KB)) });
    expect(readDocxParts(zip, small).get(DOCUMENT_PART)).toHaveLength(filler(200 * KB).length);
  });
});
