// The trained models, as they are named in data/models. TaggerModel names its own files.
#pragma once

namespace parlix::databuild {

inline constexpr char kChunkerFile[] = "/chunker.bin.gz";
inline constexpr char kParserFile[] = "/parser.bin.gz";
inline constexpr char kTagCountsFile[] = "/tag-counts.bin.gz";
inline constexpr char kProseCountsFile[] = "/prose-counts.bin.gz";

}  // namespace parlix::databuild
