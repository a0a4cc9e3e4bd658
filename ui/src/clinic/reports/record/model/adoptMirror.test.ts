import { describe, expect, it } from "vitest";
import { adoptionStep } from "./adoptMirror";
import { recordOf } from "./testRecords";
import type { WritingRecord } from "./writingRecord";

const marks = (n: number) =>
  Array.from({ length: n }, (_, i) => ["mark", { event: i % 2 ? "tracking-off" : "tracking-on" }] as ["mark", Record<string, unknown>]);

describe("adopting the mirror", () => {
  it.each<[string, () => Promise<[WritingRecord | null, unknown]>, string]>([
    ["12 entries over the file's matching 10 are adopted", async () => [await recordOf(marks(10)), await recordOf(marks(12))], "mirror"],
    [
      "12 entries whose fifth hash differs are not, and the file's record is written back",
      async () => {
        const mirror = JSON.parse(JSON.stringify(await recordOf(marks(12)))) as { entries: { hash: string }[] };
        mirror.entries[4].hash = "0".repeat(64);
        return [await recordOf(marks(10)), mirror];
      },
      "write-file",
    ],
    [
      "a longer mirror that does not verify is not",
      async () => {
        const mirror = JSON.parse(JSON.stringify(await recordOf(marks(12)))) as { entries: { ts: number }[] };
        mirror.entries[11].ts = 1;
        return [await recordOf(marks(10)), mirror];
      },
      "write-file",
    ],
    ["a mirror no longer than the file is not", async () => [await recordOf(marks(10)), await recordOf(marks(10))], "write-file"],
    ["no file record takes a verified mirror", async () => [null, await recordOf(marks(2))], "mirror"],
    ["no file record and no mirror do nothing", async () => [null, null], "none"],
    ["a mirror that is not a record is ignored", async () => [await recordOf(marks(1)), { entries: "x" }], "write-file"],
  ])("%s", async (_name, make, step) => {
    const [file, mirror] = await make();
    expect(await adoptionStep(file, mirror)).toBe(step);
  });
});
