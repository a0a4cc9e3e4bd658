import { describe, expect, it } from "vitest";
import { onReportsRequest, requestReports } from "./reportRequests";

describe("requestReports", () => {
  it.each([
    ["threads", "threads"],
    ["weather", "health"],
    ["", null],
    [null, null],
  ])("asks for %j as %j", (asked, id) => {
    const seen: unknown[] = [];
    const stop = onReportsRequest((r) => seen.push(r.id));
    requestReports(asked);
    stop();
    expect(seen).toEqual([id]);
  });
});
