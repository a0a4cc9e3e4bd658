// Whether the Objects window is open, following its requests.

import { useEffect, useState } from "react";
import { objectsWindowOpen, onObjectsRequest } from "..";

export function useObjectsWindow(): boolean {
  const [open, setOpen] = useState(objectsWindowOpen);
  useEffect(
    () =>
      onObjectsRequest((r) => {
        if (r.kind === "window") setOpen(r.open);
      }),
    [],
  );
  return open;
}
