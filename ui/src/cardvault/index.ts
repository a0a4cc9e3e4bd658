export { libraryFetch, type LibraryFetch, type LibraryRequestInit } from "./libraryFetch";
