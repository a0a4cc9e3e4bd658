import { describe, expect, it } from "vitest";
import { LatestRequest, type WorkerLike } from "./layoutClient";

/** Workers that answer only when the test says so. */
function fakeWorkers() {
  const made: (WorkerLike & { posted: unknown[]; stopped: boolean; answer(v: unknown): void; fail(m: string): void })[] = [];
  const make = () => {
    const w = {
      posted: [] as unknown[],
      stopped: false,
      onmessage: null as WorkerLike["onmessage"],
      onerror: null as WorkerLike["onerror"],
      postMessage(m: unknown) {
        w.posted.push(m);
      },
      terminate() {
        w.stopped = true;
      },
      answer(v: unknown) {
        w.onmessage?.({ data: v } as MessageEvent);
      },
      fail(message: string) {
        w.onerror?.({ message, preventDefault() {} } as ErrorEvent);
      },
    };
    made.push(w);
    return w;
  };
  return { made, make };
}

describe("only the latest layout request answers", () => {
  it("reuses an idle worker and hands its answer on", () => {
    const { made, make } = fakeWorkers();
    const client = new LatestRequest<string, string>(make);
    const heard: string[] = [];
    client.request(
      "a",
      (v) => heard.push(v),
      () => {},
    );
    made[0].answer("A");
    client.request(
      "b",
      (v) => heard.push(v),
      () => {},
    );
    made[0].answer("B");
    expect(made).toHaveLength(1);
    expect(heard).toEqual(["A", "B"]);
    expect(client.pending).toBe(false);
  });

  it("stops a busy worker for a newer request, and a late answer of the old one is never heard", () => {
    const { made, make } = fakeWorkers();
    const client = new LatestRequest<string, string>(make);
    const heard: string[] = [];
    client.request(
      "old",
      (v) => heard.push(`old:${v}`),
      () => {},
    );
    client.request(
      "new",
      (v) => heard.push(`new:${v}`),
      () => {},
    );
    expect(made[0].stopped).toBe(true);
    made[0].answer("late");
    made[1].answer("fresh");
    expect(heard).toEqual(["new:fresh"]);
  });

  it("reports a failed worker and starts a fresh one next time", () => {
    const { made, make } = fakeWorkers();
    const client = new LatestRequest<string, string>(make);
    const failures: string[] = [];
    client.request(
      "a",
      () => {},
      (m) => failures.push(m),
    );
    made[0].fail("out of memory");
    expect(failures).toEqual(["out of memory"]);
    client.request(
      "b",
      () => {},
      () => {},
    );
    expect(made).toHaveLength(2);
    expect(made[1].posted).toEqual(["b"]);
  });
});
