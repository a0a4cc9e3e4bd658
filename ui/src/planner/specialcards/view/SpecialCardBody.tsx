// The bodies that Chapter Header, Time Craft, Note/List and Photo Cards show
// under their title in place of the synopsis area.

import { CHAPTER_HEADER, NOTE_LIST, PHOTO_CARD, TIME_CRAFT, type CardKind, type PhotoRecord } from "../../model";
import { NoteListBody } from "./NoteListBody";
import { PhotoCardBody, type PhotoAddTo } from "./PhotoCardBody";

export type { PhotoAddTo };
import { TimeCraftBody } from "./TimeCraftBody";
import "./SpecialCards.css";

/** True for the kinds that draw their own body. */
export function hasSpecialBody(kind: CardKind | null): boolean {
  return kind === CHAPTER_HEADER || kind === TIME_CRAFT || kind === NOTE_LIST || kind === PHOTO_CARD;
}

interface Props {
  kind: CardKind | null;
  title: string;
  note: string;
  photo: PhotoRecord | null;
  detailed: boolean;
  compact: boolean;
  onNote(text: string): void;
  onPhoto(photo: PhotoRecord | null): void;
  addTo?: PhotoAddTo;
}

export function SpecialCardBody({ kind, title, note, photo, detailed, compact, onNote, onPhoto, addTo }: Props) {
  switch (kind) {
    case CHAPTER_HEADER:
      return compact ? null : <div className="qm-special-caption qm-chapter-caption">Chapter</div>;
    case TIME_CRAFT:
      return <TimeCraftBody note={note} detailed={detailed} onNote={onNote} />;
    case NOTE_LIST:
      return <NoteListBody note={note} onNote={onNote} />;
    case PHOTO_CARD:
      return <PhotoCardBody title={title} photo={photo} onPhoto={onPhoto} addTo={addTo} />;
    default:
      return null;
  }
}
