import { describe, expect, it } from "vitest";
import { outsideLinkAction } from "./outsideLink";

const PAGE = "app://localhost/planner";

describe("outsideLinkAction", () => {
  it.each([
    ["a web page of another site", "https://example.org/story", { kind: "open", url: "https://example.org/story" }],
    ["plain http", "http://example.org/", { kind: "open", url: "http://example.org/" }],
    ["a mail address", "mailto:someone@example.org", { kind: "open", url: "mailto:someone@example.org" }],
    ["a telephone number, which has no handler here", "tel:+441234567", { kind: "drop" }],
    ["a page of the application", "/clinic", null],
    ["a relative page", "archive?x=1", null],
    ["a fragment", "#top", null],
    ["the application's own origin in full", "app://localhost/names", null],
    ["an href that does not parse", "https://exa mple.org:99999/", null],
    ["a script address", "javascript:void(0)", null],
  ])("%s: %s", (_what, href, action) => {
    expect(outsideLinkAction(href, PAGE)).toEqual(action);
  });

  it("treats a web page served from the page's own origin as the page's", () => {
    expect(outsideLinkAction("/help", "http://127.0.0.1:5173/planner")).toBeNull();
    expect(outsideLinkAction("http://127.0.0.1:5174/", "http://127.0.0.1:5173/planner")).toEqual({
      kind: "open",
      url: "http://127.0.0.1:5174/",
    });
  });
});
