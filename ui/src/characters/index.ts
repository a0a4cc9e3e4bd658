// Characters and the names on cards: the records, the cast and its zones,
// the operations that keep every record naming a character or location in
// step, and portraits.

export * from "./model";
export { CharacterStore, DELAYED_WRITE_MS, type CharacterStoreHost } from "./characterStore";
export { CharacterService, type CharacterSession, type CharacterSessionState } from "./characterService";
export { charactersOf, charactersFeature } from "./pageCharacters";
export { mainPhotoFromFile, photoTypeRefusal, uploadFailureText, PHOTO_TYPES_ONLY, UPLOAD_FAILED } from "./mainPhoto";
export { portraitFromFile, MAX_PORTRAIT_BYTES, PORTRAIT_TOO_LARGE, PORTRAIT_TYPES, type PortraitPage } from "./portraitFromFile";
