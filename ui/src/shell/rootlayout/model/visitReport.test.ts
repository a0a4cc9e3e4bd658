import { describe, expect, it, vi } from "vitest";
import { createVisitReporter, isReportedVisit } from "./visitReport";

describe("which visits are reported", () => {
  it.each([
    ["/planner", null, true],
    ["/clinic", "/planner", true],
    ["/planner", "/planner", false],
    ["", null, false],
    ["/admin", null, false],
    ["/admin/users", null, false],
    ["/api/techniques", null, false],
    ["/_next/static/x.js", null, false],
    // Only the prefixes themselves are excluded, not words that merely start alike.
    ["/archive", null, true],
  ])("%s after %s: %s", (path, last, expected) => {
    expect(isReportedVisit(path, last)).toBe(expected);
  });
});

describe("the visit reporter", () => {
  function reporter(origin: string | null, answer: () => Promise<unknown> = () => Promise.resolve({ ok: true })) {
    const fetch = vi.fn((_url: string, _init: RequestInit) => answer());
    return { report: createVisitReporter({ origin: () => origin, fetch }), fetch };
  }

  it("posts the path alone to the service's absolute address, without the application key", () => {
    const { report, fetch } = reporter("https://service.example");
    report("/planner");
    expect(fetch).toHaveBeenCalledTimes(1);
    const [url, init] = fetch.mock.calls[0]!;
    expect(url).toBe("https://service.example/api/track-visit");
    expect(init).toEqual({
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ page: "/planner" }),
      credentials: "include",
    });
  });

  it("reports each change of page once, and a page again after another", () => {
    const { report, fetch } = reporter("https://service.example");
    for (const path of ["/planner", "/planner", "/clinic", "/clinic", "/planner"]) report(path);
    expect(fetch.mock.calls.map(([, init]) => JSON.parse(String(init.body)).page)).toEqual(["/planner", "/clinic", "/planner"]);
  });

  it("sends nothing while no service is set", () => {
    const { report, fetch } = reporter(null);
    report("/planner");
    expect(fetch).not.toHaveBeenCalled();
  });

  it("swallows a failed report and does not send it again", async () => {
    const { report, fetch } = reporter("https://service.example", () => Promise.reject(new TypeError("offline")));
    report("/planner");
    report("/planner");
    await Promise.resolve();
    expect(fetch).toHaveBeenCalledTimes(1);
  });
});
