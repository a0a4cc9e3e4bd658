import { describe, expect, it } from "vitest";
import { arrangeCharacterMap, arrangePart, type LayoutAnswer, type PartRequest } from "../../maplayout";
import { generatedCast } from "../../maplayout/testing/castModel";
import type { WorkerLike } from "./layoutClient";
import { LayoutParts } from "./layoutParts";

/** Workers that run their part on the spot, on the next turn, or fail when told. */
function inlineWorkers(failing = -1) {
  const made: (WorkerLike & { stopped: boolean })[] = [];
  const make = () => {
    const index = made.length;
    const w: WorkerLike & { stopped: boolean } = {
      stopped: false,
      onmessage: null,
      onerror: null,
      postMessage(m) {
        const { model, round, part, parts } = m as PartRequest;
        setTimeout(() => {
          if (w.stopped) return;
          if (index === failing) w.onerror?.({ message: "out of memory", preventDefault() {} } as ErrorEvent);
          else w.onmessage?.({ data: arrangePart(model, round, part, parts) } as MessageEvent);
        }, 0);
      },
      terminate() {
        w.stopped = true;
      },
    };
    made.push(w);
    return w;
  };
  return { made, make };
}

const answerOf = (pool: LayoutParts) =>
  new Promise<LayoutAnswer | string>((resolve) => {
    pool.onmessage = (e) => resolve(e.data as LayoutAnswer);
    pool.onerror = (e) => resolve(e.message);
  });

describe("an arrangement spread over workers", () => {
  it.each([1, 4])(
    "answers as one engine does, over %i workers and both rounds",
    async (parts) => {
      const model = generatedCast(30, 45, 3, "topdown", 4);
      const { made, make } = inlineWorkers();
      const pool = new LayoutParts(make, parts);
      expect(made).toHaveLength(parts);
      const heard = answerOf(pool);
      pool.postMessage(structuredClone(model));
      expect(await heard).toStrictEqual(arrangeCharacterMap(model));
    },
    60_000,
  );

  it("stops every worker when stopped, and a failing part passes its failure on", async () => {
    const { made, make } = inlineWorkers(1);
    const pool = new LayoutParts(make, 3);
    const heard = answerOf(pool);
    pool.postMessage(generatedCast(8, 8, 2, "onion"));
    expect(await heard).toBe("out of memory");
    pool.terminate();
    expect(made.every((w) => w.stopped)).toBe(true);
  });
});
