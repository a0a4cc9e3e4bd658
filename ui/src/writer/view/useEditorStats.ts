// What the Beat Writer counts of its editor: the words and the story tags
// and open gaps (shortly after typing pauses), and whether it is blank.

import { useCallback, useRef, useState, type RefObject } from "react";
import { readBeatMarkers } from "../model/readBeatMarkers";
import { countOpenGapsInHtml } from "../model/resolveGapInHtml";
import { editorText } from "./editorDom";
import { countWords } from "./writingSurface";

const STATS_DELAY_MS = 300;

/** The editor's counts; `countNow` reads them at once, `countLater` once typing pauses. */
export function useEditorStats(editor: RefObject<HTMLDivElement | null>) {
  const [words, setWords] = useState(0);
  const [blank, setBlank] = useState(true);
  const [tags, setTags] = useState(0);

  const statsTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const countNow = useCallback(() => {
    const root = editor.current;
    if (!root) return;
    setWords(countWords(editorText(root)));
    const html = root.innerHTML;
    setTags(readBeatMarkers(html).length + countOpenGapsInHtml(html));
  }, []);

  const countLater = () => {
    if (statsTimer.current) clearTimeout(statsTimer.current);
    statsTimer.current = setTimeout(countNow, STATS_DELAY_MS);
  };

  return { words, blank, setBlank, tags, countNow, countLater };
}
