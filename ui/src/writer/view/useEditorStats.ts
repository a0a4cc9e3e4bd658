// What the Beat Writer counts of its editor: the words and the story tags
// and open gaps (once typing pauses, in idle time), and whether it is blank.

import { useCallback, useEffect, useMemo, useState, type RefObject } from "react";
import { deferred } from "../../kit/deferred";
import { readBeatMarkers } from "../model/readBeatMarkers";
import { countOpenGapsInHtml } from "../model/resolveGapInHtml";
import { editorText } from "../editing/editorDom";
import { countWords } from "./writingSurface";

const STATS_DELAY_MS = 300;

/** The editor's counts; `countNow` reads them at once, `countLater` once typing pauses. */
export function useEditorStats(editor: RefObject<HTMLDivElement | null>) {
  const [words, setWords] = useState(0);
  const [blank, setBlank] = useState(true);
  const [tags, setTags] = useState(0);

  // Both read the whole text, so they never run on a key press.
  const countNow = useCallback(() => {
    const root = editor.current;
    if (!root) return;
    setWords(countWords(editorText(root)));
    const html = root.innerHTML;
    setTags(readBeatMarkers(html).length + countOpenGapsInHtml(html));
  }, [editor]);

  const later = useMemo(() => deferred(countNow, STATS_DELAY_MS), [countNow]);
  useEffect(() => () => later.cancel(), [later]);

  return { words, blank, setBlank, tags, countNow, countLater: later.schedule };
}
