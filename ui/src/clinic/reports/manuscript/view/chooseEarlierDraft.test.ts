import { describe, expect, it, vi } from "vitest";
import { MAX_COMPARE_BYTES, TOO_LARGE_TO_COMPARE } from "../model";
import { readChosenFile } from "./chooseEarlierDraft";

const fakeFile = (size: number) =>
  ({ name: "old.qlmr", size, text: vi.fn(async () => "{}") }) as unknown as File & { text: ReturnType<typeof vi.fn> };

describe("readChosenFile", () => {
  it.each([
    [MAX_COMPARE_BYTES, true],
    [MAX_COMPARE_BYTES + 1, false],
  ])("reads a file of %i bytes: %s", async (size, reads) => {
    const file = fakeFile(size);
    const chosen = await readChosenFile(file);
    expect(file.text).toHaveBeenCalledTimes(reads ? 1 : 0);
    expect(chosen).toEqual(reads ? { kind: "text", name: "old.qlmr", text: "{}" } : { kind: "refused", message: TOO_LARGE_TO_COMPARE });
  });
});
