import { describe, expect, it } from "vitest";
import { lineSheetPort } from "./lineSheetPort";
import { allowLineFlag } from "./model";

describe("the line sheet as an editor holds it", () => {
  it("reads the same object while the stored value stands, normalised, and writes through the updater", () => {
    let stored: unknown = { words: ["very", 3], allowed: [{ beat: "b", key: "k" }], noAsk: [] };
    const port = lineSheetPort({ read: () => stored, write: (v) => void (stored = v), subscribe: () => () => undefined });
    const first = port.get();
    expect(first).toEqual({ words: ["very"], allowed: [], noAsk: [] });
    expect(port.get()).toBe(first);
    port.update((s) => allowLineFlag(s, { beat: "card-1", key: "dbl:the", ctx: "watched the the gulls" }).sheet);
    expect(stored).toEqual({ words: ["very"], allowed: [{ beat: "card-1", key: "dbl:the", ctx: "watched the the gulls" }], noAsk: [] });
    expect(port.get()).not.toBe(first);
    expect(port.get().allowed).toHaveLength(1);
  });

  it("keeps the same sheet when the store hands out a fresh copy of the same content", () => {
    const port = lineSheetPort({
      read: () => ({ words: ["very"], allowed: [], noAsk: [] }),
      write: () => undefined,
      subscribe: () => () => undefined,
    });
    expect(port.get()).toBe(port.get());
  });
});
