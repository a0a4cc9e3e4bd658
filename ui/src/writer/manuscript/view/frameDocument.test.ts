import { describe, expect, it } from "vitest";
import { PAGED_ENGINE_SRC } from "../../../bookpdf";
import { frameDocument, isFixedLayout } from "./PagesView";

const scriptSrcs = (html: string) => Array.from(html.matchAll(/<script src="([^"]+)"/g), (m) => m[1]);

describe("the page frame's document", () => {
  it.each([
    [
      "script pages",
      '<!doctype html>\n<html lang="en-GB" data-view="single" data-layout="fixed">\n<head></head><body></body></html>',
      true,
    ],
    [
      "a typeset book",
      '<!doctype html>\n<html lang="en-GB" data-view="single">\n<head></head><body><p data-layout="fixed"></p></body></html>',
      false,
    ],
  ])("loads the pagination engine only for a document that is not drawn already: %s", (_label, doc, fixed) => {
    expect(isFixedLayout(doc)).toBe(fixed);
    const srcs = scriptSrcs(frameDocument(doc));
    expect(srcs.includes(PAGED_ENGINE_SRC)).toBe(!fixed);
    expect(srcs.length).toBe(fixed ? 1 : 3);
  });
});
