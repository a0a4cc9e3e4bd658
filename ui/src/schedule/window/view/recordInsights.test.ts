import { describe, expect, it } from "vitest";
import { recordOf, sessionPayload } from "../../../clinic/reports/record/model/testRecords";
import { recordInsights } from "./recordInsights";

const DAY = 86_400_000;

describe("the writing record read for how the writer works", () => {
  it("reads only the last 56 days", async () => {
    // Entries land at 1,000 and 2,000 ms; 56 days and 1.5 s later only the second is recent.
    const record = await recordOf([
      ["session", sessionPayload({ start: 0, inserts: 5000, deletes: 5000 })],
      ["session", sessionPayload({ start: 2000, inserts: 3000, deletes: 600 })],
    ]);
    expect(recordInsights(record, 56 * DAY + 1500).kept).toEqual({ share: 0.8 });
  });

  it("knows a project without a record", () => {
    expect(recordInsights(null, Date.now()).recordOn).toBe(false);
  });
});
