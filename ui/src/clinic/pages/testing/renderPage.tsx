// Draws one of these pages as the shell does, with a library request the
// test answers and records.

import { act, type ReactElement } from "react";
import type { LibraryFetch } from "../../../cardvault";
import { LibraryFetchProvider, LibraryRoot } from "../../../library/view";
import type { TestRoot } from "../../../kit/testing/testRoot";

export const json = (body: unknown, status = 200) =>
  new Response(JSON.stringify(body), { status, headers: { "content-type": "application/json" } });

/** A request that answers by path from `answer` (null: offline), keeping every path asked. */
export function recordingFetch(answer: (path: string) => unknown) {
  const asked: string[] = [];
  const fetch: LibraryFetch = async (path) => {
    asked.push(path);
    const body = answer(path);
    if (body instanceof Response) return body;
    if (body === null || body === undefined) throw new TypeError("offline");
    return json(body);
  };
  return { asked, fetch };
}

export async function renderPage(t: TestRoot, fetch: LibraryFetch, page: ReactElement) {
  await act(async () =>
    t.root.render(
      <LibraryFetchProvider fetch={fetch}>
        <LibraryRoot>{page}</LibraryRoot>
      </LibraryFetchProvider>,
    ),
  );
}

/** Clicks the first button whose text includes `text`. */
export async function clickButton(host: HTMLElement, text: string) {
  const button = [...host.querySelectorAll("button")].find((b) => b.textContent?.includes(text));
  if (!button) throw new Error(`no button "${text}"`);
  await act(async () => button.click());
}

/** Lets pending answers arrive. */
export const settle = () => act(async () => {});
