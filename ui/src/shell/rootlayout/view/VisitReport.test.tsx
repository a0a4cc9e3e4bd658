// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { VisitReport } from "./VisitReport";

const t = testRoot();

describe("the visit report", () => {
  it("reports the first page once a service is set after launch, then each new page once", () => {
    let origin: string | null = null;
    const listeners = new Set<() => void>();
    const changed = () => listeners.forEach((l) => l());
    const onServiceChange = (l: () => void) => {
      listeners.add(l);
      return () => void listeners.delete(l);
    };
    const fetch = vi.fn(async (_url: string, _init: RequestInit) => ({ ok: true }));
    const draw = (pathname: string) =>
      act(() =>
        t.root.render(<VisitReport pathname={pathname} serviceOrigin={() => origin} onServiceChange={onServiceChange} fetch={fetch} />),
      );
    const pages = () => fetch.mock.calls.map(([, init]) => JSON.parse(String(init.body)).page);

    draw("/planner");
    act(changed);
    expect(fetch).not.toHaveBeenCalled();

    origin = "https://service.example";
    act(changed);
    act(changed);
    expect(pages()).toEqual(["/planner"]);

    draw("/clinic");
    draw("/clinic");
    expect(pages()).toEqual(["/planner", "/clinic"]);
  });
});
