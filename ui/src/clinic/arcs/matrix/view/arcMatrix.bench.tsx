// @vitest-environment jsdom
// The Matrix's first paint: 200 arcs over a 300-slot board, from nothing to
// the rows of the first screen drawn (the rest are not drawn until near).

import { act } from "react";
import { createRoot } from "react-dom/client";
import { bench, describe } from "vitest";
import { ArcMatrixPanel } from "./ArcMatrixPanel";
import { testPanelContext } from "./testPanel";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const { context, arcs } = testPanelContext(300, 200);
const Pills = () => null;

describe("the Matrix of 200 arcs over 300 slots", () => {
  bench("first paint", () => {
    const host = document.createElement("div");
    document.body.appendChild(host);
    const root = createRoot(host);
    act(() => root.render(<ArcMatrixPanel id="arcs" context={context} arcs={arcs} TypePills={Pills} onClose={() => {}} />));
    act(() => root.unmount());
    host.remove();
  });
});
